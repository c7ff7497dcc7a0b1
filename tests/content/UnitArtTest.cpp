/*
 * Holds the served unit art against the card script and the art rules that refer to it. The
 * fixture first indexes files and atlas entries by name, then asks the script which types are
 * cards; the tests walk those lists and look the names up. Most checks need only names and frame
 * sizes from the atlas descriptions. The muzzle and memory tests also decode the texture pages,
 * which are PNG data under the extension .atf.
 */
#include "Paths.h"
#include "common/Atlas.h"
#include "common/Files.h"
#include "common/Png.h"
#include "core/battle/Muzzles.h"
#include "core/constants/CardTypes.h"
#include "core/scripts/ScriptEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <numbers>
#include <numeric>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace CardTypes = core::CardTypes;
using core::ScriptEngine;

// The codes are spelled as in the frame names. std::stoi reads them as decimal, so "045" is 45 in
// spite of its leading zero.
constexpr std::array DIRECTIONS{"000", "045", "090", "135", "180"};

/// The place of a trimmed picture in its frame.
struct Texture {
    // Measured from the top left corner of the untrimmed frame.
    bake::Rect visible;
    // One side serves for both axes, which holds for square frames only. It is 0 when the atlas
    // gives no frameWidth.
    int frameSide = 0;
};

/// What the server offers, by the names under which the client asks for it.
class UnitArt : public testing::Test {
protected:
    // The script must be initialized before the first getInt. A type counts as a card when its
    // damage area is positive and it has either an elixir size or a height; other numbers in the
    // range are passed over.
    UnitArt() {
        for (const fs::path& file : bake::listFiles(served)) {
            files.insert(file.stem().string());
            if (file.extension() == ".xml") {
                addAtlas(file);
            }
        }
        ScriptEngine::initialize(bake::readFile(served / "initial/script-data.lua"), 10000);
        for (int type = 101; type < 300; ++type) {
            if (ScriptEngine::getInt(ScriptEngine::T27_BULLET_DAMAGE_AREA, type, 1) > 0 &&
                (ScriptEngine::getInt(ScriptEngine::T02_ELIXIR_SIZE, type, 1) > 0 ||
                 ScriptEngine::getInt(ScriptEngine::T13_SIZE_H, type, 1) > 0)) {
                cards.push_back(type);
            }
        }
        // Without this, a script that yields no cards would let the loops over cards and units
        // pass without checking anything.
        EXPECT_GE(cards.size(), 16u);
        std::ranges::copy_if(cards, std::back_inserter(units), [](int type) { return !CardTypes::isSpell(type); });
    }

    void addAtlas(const fs::path& file) {
        pugi::xml_document xml;
        xml.load_file(file.c_str());
        for (const pugi::xml_node node : xml.child("TextureAtlas").children("SubTexture")) {
            const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
            // The atlas stores the offset of a trimmed picture as a negative number, so
            // frameX="-12" becomes x = 12. Missing attributes read as 0.
            textures[node.attribute("name").value()] = {
                {-number("frameX"), -number("frameY"), number("width"), number("height")}, number("frameWidth")};
        }
    }

    // The map is sorted, so names with a common start lie side by side: the search begins at the
    // first candidate and ends at the first name that no longer fits.
    std::vector<std::string> namesFrom(const std::string& prefix) const {
        std::vector<std::string> names;
        for (auto at = textures.lower_bound(prefix); at != textures.end() && at->first.starts_with(prefix); ++at) {
            names.push_back(at->first);
        }
        return names;
    }

    /// Clips are found by the start of their frames' names, so one must not run on into a clip of a longer name.
    void expectClip(const std::string& prefix) const {
        // The whole name must be the prefix, an optional dash or underscore and two digits. For
        // the prefix "hits/a", the name "hits/a_00" fits, while "hits/ab_00" is also found and
        // fails the check. Each accepts an empty list, hence the separate demand that there be
        // frames.
        EXPECT_THAT(namesFrom(prefix), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                      testing::Each(testing::MatchesRegex(prefix + "[-_]?[0-9][0-9]"))))
            << prefix;
    }

    // Settings are looked up among the files and the picture among the atlas entries, so a
    // particle effect needs both.
    void expectParticles(const std::string& settings, const std::string& texture) const {
        EXPECT_TRUE(files.contains(settings)) << settings;
        EXPECT_TRUE(textures.contains(texture)) << texture;
    }

    fs::path atlasOf(int type, const char* extension) const {
        return served / "deck" / (std::to_string(type) + extension);
    }

    const fs::path served = tests::assetsDir() / "served";
    // Names without folder or extension; files that differ only in these count as one.
    std::set<std::string> files;
    // Must stay an ordered map, since namesFrom relies on the order of its keys.
    std::map<std::string, Texture> textures;
    std::vector<int> cards;
    // The cards that are not spells.
    std::vector<int> units;
};

TEST_F(UnitArt, EveryCardHasItsPortraitAndEveryUnitItsClips) {
    for (const int type : cards) {
        EXPECT_TRUE(textures.contains("cards/" + std::to_string(type))) << type;
    }
    for (const int type : units) {
        for (const std::string animation : {"m_", "s_"}) {
            for (const char* direction : DIRECTIONS) {
                const std::string blue = std::to_string(type) + "/0/" + animation + direction;
                const std::string red = std::to_string(type) + "/1/" + animation + direction;
                expectClip(blue);
                // The red clip is compared by its number of frames only; the pattern of the names
                // is checked on the blue one.
                EXPECT_EQ(namesFrom(red).size(), namesFrom(blue).size()) << red;
            }
        }
    }
}

TEST_F(UnitArt, NoUnitIsCutOffByItsFrame) {
    for (const int type : units) {
        for (const std::string& name : namesFrom(std::to_string(type) + "/")) {
            const auto [visible, side] = textures.at(name);
            // A picture that touches the border counts as cut off, so at least one empty pixel is
            // required on each side. With a side of 256, x = 10 and a width of 246 reach 256 and
            // fail.
            EXPECT_TRUE(visible.x > 0 && visible.y > 0 && visible.x + visible.width < side &&
                        visible.y + visible.height < side)
                << name;
        }
    }
}

TEST_F(UnitArt, EveryNameInTheArtRulesExists) {
    const auto rules = nlohmann::json::parse(bake::readFile(served / "pre/arts-rules.json"));
    std::vector<int> described;
    for (const nlohmann::json& entry : rules.at("units")) {
        described.push_back(entry.at("id"));
        const std::string type = std::to_string(described.back());
        SCOPED_TRACE(type);
        const auto text = [&](const std::string& key) { return entry.at(key).get<std::string>(); };

        for (const std::string still : {"base", "overlay"}) {
            // Checked both ways: a still that the rules name must exist, and one that they leave
            // empty must not.
            EXPECT_EQ(textures.contains(type + "/0/" + still), !text(still).empty());
            EXPECT_EQ(textures.contains(type + "/1/" + still), !text(still).empty());
        }
        for (const auto& [key, folder] : {std::pair{"summon", "summons/"}, {"hit", "hits/"}, {"die", "die/"}}) {
            if (!text(key).empty()) {
                expectClip(folder + text(key));
            }
        }
        for (const std::string key : {"flame", "smoke"}) {
            if (!text(key).empty()) {
                // With key "flame" and text "a", the settings are "flame-a" and the texture is
                // "flames/flame-a".
                expectParticles(key + "-" + text(key), key + "s/" + key + "-" + text(key));
            }
        }
        // The start of the name decides the kind: "ps-" means a particle effect with settings and
        // texture, any other name a clip of frames, and an empty one no bullet at all.
        if (const std::string bullet = text("bullet"); bullet.starts_with("ps-")) {
            expectParticles(bullet, "bullets/" + bullet + "/" + bullet);
        } else if (!bullet.empty()) {
            expectClip("bullets/" + bullet + "/");
        }
        for (const char* key : {"summonSFX", "attackSFX", "hitSFX", "dieSFX"}) {
            EXPECT_THAT(entry.at(key).get<std::set<std::string>>(), testing::IsSubsetOf(files));
        }
    }
    // Each card, spells included, must have exactly one entry, and no entry may describe a type
    // that is not a card.
    EXPECT_THAT(described, testing::UnorderedElementsAreArray(cards));
    EXPECT_TRUE(textures.contains("bullets/shadow"));
}

/// From a point on the field, seen from the unit's feet, to the nearest thing drawn in the unit's frame.
double distanceToArt(const bake::Image& frame, const core::Point3& point) {
    // The frame spans 512 field units whatever its resolution, so a frame 256 pixels wide has 2
    // units per pixel. The feet are taken to be at half the width and 65% of the height.
    const double unitsPerPixel = 512.0 / frame.width();
    const bake::Rect area = frame.visibleBounds();
    // Stays infinite if nothing solid is drawn, which then fails the caller's limit.
    double nearest = INFINITY;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Only pixels more than half opaque count as part of the drawing.
            if (frame.at(x, y).a > 128) {
                nearest = std::min(nearest, std::hypot((x - frame.width() * 0.5) * unitsPerPixel - point.x,
                                                       (y - frame.height() * 0.65) * unitsPerPixel - point.y));
            }
        }
    }
    return nearest;
}

TEST_F(UnitArt, ShotsLeaveFromTheFigure) {
    for (const int type : units) {
        // A position of zero at angle 0 marks a unit with no muzzle of its own to check.
        if (const core::Point3 ahead = core::getFlamePosition(type, 0); ahead.x == 0 && ahead.y == 0) {
            continue;
        }
        const auto frames = bake::unpackAtlas(
            {bake::decodePng(bake::readFile(atlasOf(type, ".atf"))), bake::readFile(atlasOf(type, ".xml"))});
        for (const std::string direction : DIRECTIONS) {
            const std::string name = std::to_string(type) + "/0/m_" + direction + "_00";
            const auto standing = std::ranges::find(frames, name, &bake::Frame::name);
            // Stops the test here, because the iterator is dereferenced below.
            ASSERT_NE(standing, frames.end()) << name;
            // The rules take radians: "045" becomes about 0.785.
            const core::Point3 muzzle = core::getFlamePosition(type, std::stoi(direction) * std::numbers::pi / 180);
            EXPECT_LT(distanceToArt(standing->image, muzzle), 30) << name;
        }
    }
}

// Units that are not troops are counted in full, and to them are added the 16 largest troop pages,
// two decks of 8. Sizes are those of the decoded pixels, not of the compressed files.
TEST_F(UnitArt, TheLargestTwoDecksFitTheTextureBudget) {
    constexpr std::size_t CARDS_OF_TWO_DECKS = 16;
    std::vector<std::size_t> troops;
    std::size_t bytes = 0;
    for (const int type : units) {
        const bake::Image page = bake::decodePng(bake::readFile(atlasOf(type, ".atf")));
        if (CardTypes::isTroop(type)) {
            troops.push_back(page.pixels().size_bytes());
        } else {
            bytes += page.pixels().size_bytes();
        }
    }
    std::ranges::sort(troops, std::greater{});
    // Keeps the largest ones because the list was sorted downwards just before; with fewer than 16
    // troops it would be filled up with zeros.
    troops.resize(CARDS_OF_TWO_DECKS);
    EXPECT_LE(std::accumulate(troops.begin(), troops.end(), bytes), 128'000'000u);
}

} // namespace
