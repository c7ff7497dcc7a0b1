/*
 * Runs the picture and locale jobs on small sources written into a temporary content folder, then
 * compares their output files or their errors. The series tests need no folder: they expand one
 * SVG text into numbered members directly. In the failure tests a bad source replaces the one
 * before it under the same name, so each run should report exactly one error.
 */
#include "common/Png.h"
#include "content/BakeFolder.h"
#include "gui/GuiJobs.h"
#include "gui/Series.h"
#include "locales/LocaleJobs.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Sources = BakeFolder;

TEST_F(Sources, AnSvgBecomesATextureAndFollowsTheSharedDefinitions) {
    // Only the shared definitions are rewritten here; box.svg stays as it is. The second call
    // therefore gives a new picture only if the job notices that box.svg depends on the shared
    // file.
    const auto bakedWith = [this](const std::string& color) {
        // The raw string needs its own delimiter because the text contains a parenthesis followed
        // by a quote, which would end a plain one.
        source("svg/shared.svg", R"svg(<svg><rect id="box" width="4" height="2" fill="url(#paint)"/>
            <linearGradient id="paint"><stop stop-color=")svg" +
                                     color + R"(" stop-opacity=".2"/></linearGradient></svg>)");
        EXPECT_THAT(run(guiJobs(content())).errors, IsEmpty());
        return unpackAtlas({decodePng(output("app/assets/gui-0.atf")), output("app/assets/gui-0.xml")}).at(0);
    };
    source("gui/shop/box.svg", R"(<svg viewBox="0 0 4 2"><use href="#box"/></svg>)");

    const Frame frame = bakedWith("#f00");
    EXPECT_EQ(frame.name, "shop/box");
    // An opacity of .2 becomes an alpha of 0.2 * 255 = 51, and the color is not multiplied by it:
    // red stays 255.
    EXPECT_TRUE(frame.image == Image(4, 2, {255, 0, 0, 51}));
    EXPECT_TRUE(bakedWith("#00f").image == Image(4, 2, {0, 0, 255, 51}));
}

TEST(Series, NumbersItsMembersAndTakesItsChoicesInTurn) {
    // The name keeps the zeros of first="08" while {n} is the plain number 8. Choices go round in
    // turn, red, blue, red, and both {c} of one member get the same choice.
    const auto members =
        expandSeries({"flag", R"(<svg><series first="08" last="10"><c>red blue</c></series>{n}:{c},{c}</svg>)"});
    const auto member = [](const char* name, const char* text) { return testing::FieldsAre(name, HasSubstr(text)); };
    EXPECT_THAT(members, ElementsAre(member("flag-08", ">8:red,red"), member("flag-09", ">9:blue,blue"),
                                     member("flag-10", ">10:red,red")));
}

TEST(Series, SeveralRunsNumberTheirMembersEachWithItsOwnChoices) {
    // A run with a single choice repeats it for each of its members, and the next run starts with
    // its own list instead of carrying on.
    const auto members = expandSeries({"res", R"(<svg><series first="101" last="102"><c>sword</c></series>)"
                                              R"(<series first="151" last="151"><c>bolt</c></series>{n}:{c}</svg>)"});
    const auto member = [](const char* name, const char* text) { return testing::FieldsAre(name, HasSubstr(text)); };
    EXPECT_THAT(members, ElementsAre(member("res-101", ">101:sword<"), member("res-102", ">102:sword<"),
                                     member("res-151", ">151:bolt<")));
}

TEST_F(Sources, ABadSvgFailsWithItsFileAndTheReason) {
    for (const auto& [svg, reason] : std::map<std::string, std::string>{
             {"<svg>\n<g></svg>", "line 2"},
             {R"(<svg viewBox="0 0 4 4"><use href="#nothing"/></svg>)", "#nothing is not defined"},
             {"<svg/>", "viewBox"},
             {R"(<svg><series first="2" last="1"/></svg>)", "from its first to its last"},
         }) {
        source("gui/bad.svg", svg);
        EXPECT_THAT(run(guiJobs(content())).errors, ElementsAre(AllOf(HasSubstr("gui/bad.svg"), HasSubstr(reason))));
    }
}

TEST_F(Sources, TheAreasOfALocaleAreMergedBehindAByteOrderMarkWithAnEmptyPairBetweenThem) {
    source("locales/fa_IR/shop.json", R"({"c": "# سکه", "b": "ب"})");
    source("locales/fa_IR/home.json", R"({"a": "x\ny"})");
    EXPECT_THAT(run(localeJobs(content())).errors, IsEmpty());
    // The home area comes before shop and the keys inside an area are sorted, so "b" precedes "c"
    // although the source has them the other way round. The line break in "x\ny" stays escaped.
    EXPECT_EQ(output("app/assets/fa_IR.json"),
              "\xEF\xBB\xBF{\n\"a\": \"x\\ny\",\n\"\": \"\",\n\"b\": \"ب\",\n\"c\": \"# سکه\"\n}\n");
}

TEST_F(Sources, LocalesMustAgree) {
    // The English text has one #, so a Persian text must have exactly one as well: "# #" is
    // refused. Missing keys are reported in both directions, with the file that does have the key.
    source("locales/en_US/shop.json", R"({"price": "# coins"})");
    for (const auto& [persian, reason] : std::map<std::string, std::string>{
             {"{}", R"(en_US/shop.json: "price" is missing in fa_IR)"},
             {R"({"price": "#", "extra": ""})", R"(fa_IR/shop.json: "extra" is missing in en_US)"},
             {R"({"price": "# #"})", R"("price" has another number of #)"},
             {R"({"price": "#", "price": "#"})", R"("price" is already in shop.json)"},
             {R"({"price": 5})", "must be string"},
             {R"({"price": )", "parse error"},
         }) {
        source("locales/fa_IR/shop.json", persian);
        EXPECT_THAT(run(localeJobs(content())).errors, ElementsAre(HasSubstr(reason)));
    }
}

} // namespace
} // namespace bake
