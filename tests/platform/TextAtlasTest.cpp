/*
 * Places bitmaps on the shared pages of a TextAtlas and looks at where they land and how many
 * pages exist. Holding a Texture keeps its place taken; dropping it gives the place back.
 */
#include "platform/text/TextAtlas.h"

#include <gtest/gtest.h>

#include <deque>

namespace platform {
namespace {

TEST(TextAtlas, TextsThatComeAndGoShareOnePageWithoutOverlapping) {
    TextAtlas atlas;
    std::deque<Texture> shown;
    for (int i = 0; i < 3000; ++i) {
        // Widths run from 20 to 319 and heights from 20 to 89; i = 100 gives 120 by 33.
        const Texture texture = atlas.place(Bitmap(20 + i * 37 % 300, 20 + i / 100 * 13 % 70), 1);
        for (const Texture& other : shown) {
            ASSERT_EQ(texture.page(), other.page());
            ASSERT_TRUE(texture.region().intersection(other.region()).isEmpty());
        }
        shown.push_back(texture);
        if (shown.size() > 30)
            shown.pop_front();
    }
    shown.clear();
    EXPECT_EQ(atlas.pageCount(), 0);
}

TEST(TextAtlas, OverflowsToNewPages) {
    TextAtlas atlas;
    std::vector<Texture> shown;
    // Four of these fill a page, and the fifth opens another.
    for (int i = 0; i < 5; ++i)
        shown.push_back(atlas.place(Bitmap(1000, 250), 2));
    EXPECT_EQ(atlas.pageCount(), 2);
    EXPECT_EQ(shown.back().size(), (Size{500, 125}));
    EXPECT_EQ(atlas.place(Bitmap(2000, 40), 1).width(), 2000);
    EXPECT_EQ(atlas.pageCount(), 2);
}

} // namespace
} // namespace platform
