/*
 * Checks the text helpers: looking up and filling in localized strings, formatting times, counts
 * and money, and handling plain strings. Where the exact table matters, a test writes its own
 * locale file into the device's assets first and then calls the fixture's switching helper, since
 * a file written after the switch would not be read. Expectations are mostly pairs of actual and
 * expected text. The chosen locale lives in the shared Localizations instance, so a test picks its
 * language before it formats anything.
 */
#include "client/utils/Localizations.h"
#include "client/utils/Utils.h"
#include "journeys/shell/ShellJourney.h"
#include "platform/runtime/Files.h"

namespace tests {
namespace {

using namespace StrUtils;
using Table = std::vector<std::pair<std::string, std::string>>;

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

class Texts : public ShellJourney {
protected:
    // The read of a locale ends only after the frames that settle() runs, so texts looked up
    // before it could still come from the earlier table. The reading direction is applied last,
    // from the locale's own code.
    void use(const std::string& locale) {
        Localizations::instance().changeLocale(locale);
        settle();
        appModel().applyDirection(Localizations::getDir(locale));
    }

    static void expectAll(const Table& table) {
        for (const auto& [actual, expected] : table)
            EXPECT_EQ(actual, expected);
    }

    client::Run run{device.services(local), clientSettings};
};

TEST_F(Texts, ParametersFillTheMarksInOrder) {
    // The file starts with a byte order mark, which must not spoil the parse, and repeats two
    // keys. The later entry wins, so "one" gives "x#y" and not "old".
    ASSERT_TRUE(writeFile(device.storage / "assets/en_US.json",
                          "\xEF\xBB\xBF"
                          R"({"": "", "two": "a # b # c", "ends": "# of #", "": "", "one": "old", "one": "x#y"})"));
    use("en_US");
    // Parameters too few cut the text at the first mark left unfilled, while none at all leave
    // every mark in place. An inserted "#" is not filled again, and a parameter too many is
    // dropped.
    expectAll({{loc("two", {1, "z"}), "a 1 b z c"},
               {loc("two", {1}), "a 1 b "},
               {loc("two"), "a # b # c"},
               {loc("ends", {"#", 0.25}), "# of 0.25"},
               {loc("one", {1, 2}), "x#y"}});

    // A missing key would otherwise reach the handler that fails the test, so it is swapped out
    // for this one lookup and then put back.
    const auto failTheTest = setMissingAssetHandler({});
    EXPECT_EQ(loc("no_such_key", {1}), "no_such_key");
    setMissingAssetHandler(failTheTest);
}

TEST_F(Texts, DurationsAndCountsInEnglish) {
    use("en_US");
    // Elapsed time rounds to whole minutes: 3569 s is 59.48 and stays at 59, 3570 s is 59.5 and
    // becomes an hour. Months count 30 days, so a year starts at the thirteenth, 390 days.
    expectAll({{toTimeFormat(-5), "0s"},
               {toTimeFormat(60), "1m"},
               {toTimeFormat(61), "1m 1s"},
               {toTimeFormat(HOUR + 61), "1h 1m"},
               {toTimeFormat(DAY + 61), "1d"},
               {uintToTime(HOUR - 1), "59 : 59"},
               {uintToTime(25 * HOUR + 5), "25 : 00 : 05"},
               {toElapsed(299), "Moments ago"},
               {toElapsed(HOUR - 31), "59 minutes ago"},
               {toElapsed(HOUR - 30), "1 hours ago"},
               {toElapsed(30 * DAY), "30 days ago"},
               {toElapsed(389 * DAY), "12 months ago"},
               {toElapsed(390 * DAY), "1 years ago"},
               {getSimpleTimeFormat(59), "59 sec"},
               {getSimpleTimeFormat(HOUR), "60 min"},
               {getSimpleTimeFormat(5400), "1.5 h"},
               {getCurrencyFormat(-5000), "-5000"},
               {getCurrencyFormat(25'007), "25,007"},
               {getCurrencyFormat(1'000'000), "1000000"}});
}

TEST_F(Texts, AChangeOfLocaleGivesUpTheReadOfAnEarlierOne) {
    ASSERT_TRUE(writeFile(device.storage / "assets/en_US.json", R"({"word": "yes"})"));
    ASSERT_TRUE(writeFile(device.storage / "assets/fa_IR.json", R"({"word": "بله"})"));
    std::vector<std::string> changes;
    Localizations& localizations = Localizations::instance();
    localizations.on(Event::CHANGE, &listener, [&](Event& event) { changes.push_back(event.data<std::string>()); });
    // Nothing runs between the two changes, so the first read is still pending when the second
    // begins; only the second may announce itself.
    localizations.changeLocale("en_US");
    localizations.changeLocale("fa_IR");
    settle();
    EXPECT_THAT(changes, ElementsAre("fa_IR"));
    EXPECT_EQ(localizations.get("word"), "بله");
}

TEST_F(Texts, RightToLeftTextsHavePersianDigitsButLinksDoNot) {
    ASSERT_TRUE(writeFile(device.storage / "assets/fa_IR.json",
                          R"({"score": "12/20?", "named": "# برد", "sec_label": "# ثانیه"})"));
    use("fa_IR");
    // loc() turns digits, the slash and the question mark into their Persian forms, in parameters
    // too, but get() leaves them as they are.
    expectAll({{loc("score"), "۱۲\u066B۲۰؟"},
               {getNumber("3/7"), "۳\u066B۷"},
               {loc("named", {"Ali 77?"}), "Ali ۷۷؟ برد"},
               {toTimeFormat(HOUR + 5 * 60), "1h 5m"},
               {toTimeFormat(2 * DAY), "2d"},
               {getNumber(1234.5), "۱۲۳۴.۵"},
               {getCurrencyFormat(1000), "۱,۰۰۰"},
               {loc("sec_label", {5}), "۵ ثانیه"},
               {Localizations::instance().get("sec_label", {5}), "5 ثانیه"}});
}

TEST_F(Texts, PlainTextFunctions) {
    // The month counts from 0 and the year from 1900, so 7 and 119 mean August 2019; -1 lets
    // mktime work out daylight saving.
    std::tm morning{.tm_sec = 3, .tm_min = 5, .tm_hour = 9, .tm_mday = 5, .tm_mon = 7, .tm_year = 119, .tm_isdst = -1};
    // The limit includes the ellipsis: 5 characters and 3 dots make 8. The emoji counts as two
    // units and is dropped whole rather than split.
    expectAll({{getDateString(std::mktime(&morning), true), "09:05:03  2019-8-5"},
               {getZeroNum(7), "007"},
               {getZeroNum("1234"), "1234"},
               {truncateText("سلام دنیا", 9), "سلام دنیا"},
               {truncateText("سلام دنیا", 8), "سلام ..."},
               {truncateText("a😀", 2, ""), "a"},
               {getSimpleString("مَكتبة علي أو Q"), "مکتبه علی او Q"}});
    // A value ends at a second "=", is not decoded, and the last of two equal names wins.
    EXPECT_EQ(getParams("a=1&b&c=x+%20=y&a=2"),
              (std::map<std::string, std::string>{{"a", "2"}, {"b", ""}, {"c", "x+%20"}}));
    // Three parts weigh 1,000,000, 1,000 and 1. A fourth is ignored, and one that is absent or not
    // a number counts as 0.
    EXPECT_EQ(Utils::getVersionCode("1.2.3.4"), 1'002'003);
    EXPECT_EQ(Utils::getVersionCode("2.10"), 2'010'000);
    EXPECT_EQ(Utils::getVersionCode("x.1"), 1000);
}

} // namespace
} // namespace tests
