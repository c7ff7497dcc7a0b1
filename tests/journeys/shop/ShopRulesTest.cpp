/*
 * Checks the shop's and the reveals' calculations directly, without launching the app: which lines
 * are on sale, which rewards are kept, the figures on offers, and where seen rewards are laid.
 * Only the first test needs a game, built after the rules are started; the rest call static
 * functions with plain numbers.
 */
#include "Rules.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/popups/shop/BookDetailsPopup.h"
#include "client/controls/popups/shop/BundleDetailsPopup.h"
#include "client/controls/segments/ExchangeSegment.h"
#include "client/models/vo/ShopLine.h"
#include "core/Game.h"
#include "platform/wire/ServerObject.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace client;
using testing::ElementsAre;

TEST(ShopLines, FollowTheLeagueTheTicketsAndTheTime) {
    startRules();
    const auto game = newGame();
    // Every item expires at 100. Items 23 and 21 are added out of order and come out sorted, while
    // 0, 29, 42 and 104 belong to no line that is shown.
    for (const int type : {0, 1, 11, 23, 21, 29, 31, 42, 71, 81, 104, 121})
        game->exchanger->items.set(type, std::make_shared<core::ExchangeItem>(type, 0, 100));

    game->player->resources.set(core::ResourceType::R2_POINT, 400);
    game->player->resources.set(core::ResourceType::R6_TICKET, 19);
    EXPECT_THAT(ShopLine::linesOf(*game, 99),
                ElementsAre(ShopLine{30, {31}}, ShopLine{20, {21, 23}}, ShopLine{120, {121}}, ShopLine{80, {81}},
                            ShopLine{70, {71}}, ShopLine{0, {1}}, ShopLine{10, {11}}));

    game->player->resources.set(core::ResourceType::R2_POINT, 50);
    game->player->resources.set(core::ResourceType::R6_TICKET, 20);
    EXPECT_THAT(ShopLine::linesOf(*game, 100),
                ElementsAre(ShopLine{20, {21, 23}}, ShopLine{80, {81}}, ShopLine{0, {1}}, ShopLine{10, {11}}));
}

TEST(Rewards, OnlyWhatCanBeShownIsKept) {
    ServerArray rewards;
    for (const auto& [type, count] : {std::pair{1, 9}, {3, 5}, {17, 2}, {53, 1}, {101, 4}, {101, 7}})
        rewards.add(ServerObject{{"t", type}, {"c", count}});
    // Types 1 and 17 are left out. Of the two entries for 101 the later replaces the earlier,
    // giving 7 and not 11.
    EXPECT_EQ(EarnOverlay::getOutcomse(rewards).toString(), "3:5,53:1,101:7");
}

TEST(Offers, ShowTheirFigures) {
    EXPECT_EQ(BookDetailsPopup::rangeAround(8), "7 - 9");
    EXPECT_EQ(BookDetailsPopup::rangeAround(14), "12 - 16");
    // The share saved: 300 instead of 500 is 40 percent off. A dearer price gives a negative
    // figure, and an old price of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(BundleDetailsPopup::discountOf(300, 500), 40);
    EXPECT_EQ(BundleDetailsPopup::discountOf(150, 100), -50);
    EXPECT_EQ(BundleDetailsPopup::discountOf(10, 0), 0);

    // The popup is 1012 wide: its gaps and padding, and the plus signs between the columns.
    EXPECT_EQ(BundleDetailsPopup::columnWidth(1012 - 20 * 4 - 80, 3, 72), 236);
    // A single column would have all 892 to itself, so it is held at 280. Above, 852 less two
    // signs of 72 leaves 708, or 236 for each of three.
    EXPECT_EQ(BundleDetailsPopup::columnWidth(1012 - 20 * 2 - 80, 1, 72), 280);
}

TEST(Rewards, SeenOnesAreLaidInRowsOfThreeOrFour) {
    struct Case {
        double stageHeight;
        int index, count;
        Rect cell;
    };
    constexpr double tall = 2400;
    // On 9:16 the second row of three ends where a rare card's title starts: 0.85 x 1920 - 580 - 198.
    constexpr double squat = 1920;
    // Up to 6 rewards stand in threes, 253 wide with gaps of 80; from 7 on in fours, 220 wide with
    // gaps of 40. So index 4 of 6 is the middle of the second row, at 80 + 253 + 80 = 413. On the
    // squat stage that row moves up, from about 540 to 490.
    for (const auto& [stageHeight, index, count, cell] :
         {Case{tall, 0, 3, {80, 80, 253, 253 * 1.44}}, Case{tall, 2, 3, {746, 80, 253, 253 * 1.44}},
          Case{tall, 4, 6, {413, 80 + 253 * 1.44 + 96, 253, 253 * 1.44}},
          Case{squat, 4, 6, {413, 854 - 253 * 1.44, 253, 253 * 1.44}}, Case{squat, 0, 7, {40, 40, 220, 220 * 1.44}},
          Case{squat, 5, 7, {300, 40 + 220 * 1.44 + 48, 220, 220 * 1.44}},
          Case{squat, 9, 12, {300, 40 + 2 * (220 * 1.44 + 48), 220, 220 * 1.44}}}) {
        const Rect laid = OpenBookOverlay::gridCell({1080, stageHeight}, index, count);
        for (const auto& [got, wanted] : {std::pair{laid.x, cell.x}, {laid.y, cell.y}, {laid.width, cell.width}})
            EXPECT_NEAR(got, wanted, 1e-9) << index << " of " << count << " on " << stageHeight;
        // The height follows from the width that was laid, so the ratio is checked instead of the
        // listed height.
        EXPECT_NEAR(laid.height, laid.width * 1.44, 1e-9);
    }
}

} // namespace
} // namespace tests
