/*
 * Packs small generated frames into an atlas and checks the page, the XML and what unpacking gives
 * back. Most frames come from dot(), which puts a block of one colour on a transparent image, so
 * that there are margins to trim.
 */
#include "common/Atlas.h"
#include "common/Png.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

constexpr Pixel red{255, 0, 0, 255};

Image dot(int width, int height, Rect area, Pixel color) {
    Image image(width, height);
    image.draw(Image(area.width, area.height, color), area.x, area.y);
    return image;
}

TEST(Atlas, EveryFrameComesBackFromTheFileAsItWentIn) {
    std::vector<Frame> frames{{"blank", Image(9, 5)}};
    for (int i = 1; i < 60; ++i) {
        const Pixel color{static_cast<std::uint8_t>(i), 200, 100, static_cast<std::uint8_t>(4 * i)};
        // The moduli keep each block inside its 40 by 30 image, at most 33 across and 29 down.
        frames.push_back({std::to_string(i), dot(40, 30, {i % 5, i % 3, 1 + i * 7 % 35, 1 + i * 11 % 27}, color)});
    }
    const Atlas atlas = packAtlas(frames, "a.atf");
    const std::vector<Frame> unpacked = unpackAtlas({decodePng(encodePng(atlas.page)), atlas.xml});

    ASSERT_EQ(unpacked.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(unpacked[i].name, frames[i].name);
        EXPECT_TRUE(unpacked[i].image == frames[i].image) << frames[i].name;
    }
}

TEST(Atlas, TrimsExtrudesAndSharesEqualFrames) {
    const Atlas atlas = packAtlas({{"a", dot(10, 8, {3, 1, 2, 2}, red)}, {"b", Image(2, 2, red)}}, "a.atf");
    // Trimmed, "a" equals "b", so one 2 by 2 picture serves both; a border of one repeated pixel
    // makes the page 4 by 4.
    EXPECT_TRUE(atlas.page == Image(4, 4, red));
    EXPECT_THAT(atlas.xml, testing::HasSubstr(R"(name="a" x="1" y="1" width="2" height="2" frameX="-3" frameY="-1" )"
                                              R"(frameWidth="10" frameHeight="8")"));
}

TEST(Atlas, RefusesRepeatedNamesAndOverflow) {
    const Image square(20, 20, red);
    EXPECT_ANY_THROW(packAtlas({{"a", square}, {"a", square}}, "a.atf"));
    // The heights differ so that the two cannot share a place; 20 + 19 exceeds 32.
    EXPECT_ANY_THROW(packAtlas({{"a", square}, {"b", Image(20, 19, red)}}, "a.atf", {.maxSide = 32}));
}

TEST(Image, ShrinkingIgnoresTheColourOfTransparentPixels) {
    // Half the pixels are clear: alpha drops to 128, but red stays 255.
    EXPECT_EQ(dot(2, 2, {0, 0, 1, 2}, red).shrunk(2).at(0, 0), (Pixel{255, 0, 0, 128}));
}

} // namespace
} // namespace bake
