#include "Paths.h"
#include "common/Atlas.h"
#include "common/Files.h"
#include "common/Png.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace bake {
namespace {

class InterfaceArt : public testing::Test {
protected:
    InterfaceArt() {
        const std::filesystem::path shipped = tests::assetsDir() / "app/assets";
        for (Frame& frame :
             unpackAtlas({decodePng(readFile(shipped / "gui-0.atf")), readFile(shipped / "gui-0.xml")})) {
            pictures[frame.name] = std::move(frame.image);
        }
    }

    std::map<std::string, Image> pictures;
};

/// The largest difference in a channel between two pixels, as they look over black.
int difference(const Pixel& a, const Pixel& b) {
    int largest = std::abs(a.a - b.a);
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        largest = std::max(largest, std::abs(a.*channel * a.a - b.*channel * b.a) / 255);
    }
    return largest;
}

/// The largest difference between two columns; 0 where the grid starts at the edge, which has no corner to keep.
int differenceOfColumns(const Image& image, int left, int right) {
    int largest = 0;
    for (int y = 0; left >= 0 && y < image.height(); ++y) {
        largest = std::max(largest, difference(image.at(left, y), image.at(right, y)));
    }
    return largest;
}

int differenceOfRows(const Image& image, int top, int bottom) {
    int largest = 0;
    for (int x = 0; top >= 0 && x < image.width(); ++x) {
        largest = std::max(largest, difference(image.at(x, top), image.at(x, bottom)));
    }
    return largest;
}

TEST_F(InterfaceArt, SkinsAreEvenWhereTheirGridsStretchThem) {
    constexpr int tolerance = 24;
    // How a skin may change from its top to its bottom where the grid stretches it.
    enum class Rows { Even, Shaded, Free };
    struct Skin {
        std::string prefix;
        Rect grid;
        Rows rows = Rows::Even;
    };
    // A picture takes the grid of the first prefix that fits its name.
    const std::vector<Skin> skins{
        {"theme/background-inset-", {18, 18, 2, 2}},
        {"theme/background-skin", {8, 8, 2, 2}},
        {"theme/horizontal-simple-scroll-bar-thumb-skin", {4, 0, 4, 5}},
        {"theme/quad-skin", {2, 2, 2, 2}},
        {"theme/vertical-simple-scroll-bar-thumb-skin", {0, 4, 5, 4}},
        {"theme/button-small-", {13, 13, 1, 1}},
        {"theme/button-", {23, 23, 1, 1}},
        {"theme/item-renderer-bulgy-", {30, 30, 2, 2}},
        {"theme/item-renderer-", {17, 22, 4, 10}},
        {"theme/popup-background-", {14, 15, 2, 46}, Rows::Shaded},
        {"theme/popup-headered-", {14, 112, 2, 2}},
        {"theme/popup-inside-", {14, 15, 2, 1}},
        {"theme/round-big-", {31, 31, 2, 2}},
        {"theme/round-medium-", {18, 18, 2, 2}},
        {"theme/round-small-", {11, 11, 1, 1}},
        {"theme/slider-", {10, 23, 1, 1}},
        {"theme/tab-", {15, 15, 3, 2}},
        {"cards/frame", {27, 25, 1, 1}},
        {"events/index-bg-", {23, 22, 2, 2}},
        {"home/button-bg-", {22, 56, 4, 4}},
        {"home/slot-", {39, 43, 6, 34}, Rows::Shaded},
        {"leagues/slider-", {4, 4, 2, 2}},
        // Its swallowtails are cut on a slant; it is only ever drawn at its height or lower.
        {"ribbon-", {92, 60, 6, 6}, Rows::Free},
        {"shop/cate-", {16, 104, 1, 1}},
        {"shop/item-", {18, 18, 1, 1}},
        {"socials/balloon", {44, 68, 2, 2}},
    };
    std::set<std::string> usedPrefixes;
    for (const auto& [name, image] : pictures) {
        const auto match = std::ranges::find_if(skins, [&](const Skin& skin) { return name.starts_with(skin.prefix); });
        if (match != skins.end()) {
            usedPrefixes.insert(match->prefix);
            const Rect grid = match->grid;
            // A grid that starts at an edge stretches the whole picture along that axis.
            ASSERT_LT(grid.x + grid.width, image.width() + (grid.x == 0)) << name;
            ASSERT_LT(grid.y + grid.height, image.height() + (grid.y == 0)) << name;
            const int right = std::min(grid.x + grid.width, image.width() - 1);
            const int bottom = std::min(grid.y + grid.height, image.height() - 1);
            EXPECT_LE(differenceOfColumns(image, grid.x - 1, grid.x), tolerance) << name;
            EXPECT_LE(differenceOfColumns(image, grid.x, right), tolerance) << name;
            if (match->rows != Rows::Free) {
                EXPECT_LE(differenceOfRows(image, grid.y - 1, grid.y), tolerance) << name;
            }
            if (match->rows == Rows::Even) {
                EXPECT_LE(differenceOfRows(image, grid.y, bottom), tolerance) << name;
            }
        }
    }
    EXPECT_EQ(usedPrefixes.size(), skins.size());
    EXPECT_EQ(pictures.at("cards/frame").at(27, 25).a, 0) << "the frame must leave the card's picture clear";
}

TEST_F(InterfaceArt, NoTwoEmblemsAreAlike) {
    const auto emblem = [this](int number) -> const Image& { return pictures.at(fmt::format("emblem-{:03}", number)); };
    for (int first = 0; first <= 110; ++first) {
        for (int second = 0; second < first; ++second) {
            EXPECT_FALSE(emblem(first) == emblem(second)) << first << " and " << second;
        }
    }
}

} // namespace
} // namespace bake
