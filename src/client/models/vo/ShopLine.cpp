/*
 * Groups the exchanger's items into the lines of the shop, in a fixed order of categories, and
 * leaves out what the player cannot be offered now.
 */
#include "client/models/vo/ShopLine.h"

#include "core/Game.h"

namespace client {

using namespace core::ExchangeType;

namespace {

/// A player with this many is sold no more.
constexpr int PLENTY_OF_TICKETS = 20;

bool isOnOffer(const core::ExchangeItem& item, const core::Player& player, int now) {
    switch (item.category) {
    // A bundle is gone in the very second it expires, as `expiredAt` must be greater than `now`.
    case C30_BUNDLES: return item.expiredAt > now;
    case C20_SPECIALS: return item.type != C29_DAILY_BATTLES;
    case C120_MAGICS: return player.get_arena() > 1;
    case C80_EMOTES: return player.unlocked_social();
    // With 19 tickets the line still shows; with 20 it disappears.
    case C70_TICKETS: return player.getResource(core::ResourceType::R6_TICKET) < PLENTY_OF_TICKETS;
    default: return item.type != C0_HARD;
    }
}

} // namespace

std::vector<ShopLine> ShopLine::linesOf(const core::Game& game, int now) {
    std::vector<ShopLine> lines;
    // This list sets the order from top to bottom, and a category that is not in it never gets a
    // line.
    for (const int category : {C30_BUNDLES, C20_SPECIALS, C120_MAGICS, C80_EMOTES, C70_TICKETS, C0_HARD, C10_SOFT}) {
        ShopLine line{category};
        for (const auto& [type, item] : game.exchanger->items)
            if (item && item->category == category && isOnOffer(*item, *game.player, now))
                line.add(type);
        if (!line.items.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace client
