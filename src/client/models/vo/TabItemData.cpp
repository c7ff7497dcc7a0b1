/*
 * Counts the badges of a tab once, on construction, from the exchanger, the player's cards or the
 * lobby's unread messages. Tabs other than these three keep zero.
 */
#include "client/models/vo/TabItemData.h"

#include "client/managers/TimeManager.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/Shared.h"
#include "core/Game.h"
#include "core/constants/SegmentType.h"

namespace client {
namespace {

using namespace core::ExchangeType;

// A special counts until it has been exchanged once, a bundle until it expires; other categories
// never add to the badge.
bool isOpenOffer(const core::ExchangeItem& item) {
    if (item.category == C20_SPECIALS)
        return item.type != C29_DAILY_BATTLES && item.numExchanges == 0;
    return item.category == C30_BUNDLES && item.expiredAt > timeManager().now();
}

} // namespace

TabItemData::TabItemData(int index) : index(index) {
    // In arena 0 no tab shows a badge.
    if (player().get_arena() == 0)
        return;
    if (index == core::SegmentType::S0_SHOP) {
        for (const auto& [type, item] : exchanger().items)
            badgeNumber += isOpenOffer(*item);
        newBadgeNumber = badgeNumber;
    } else if (index == core::SegmentType::S1_DECK) {
        // The comparisons add 1 when true. A level of -1 marks a new card, which enters the total
        // only if it is upgradable as well.
        for (const auto& [type, card] : player().cards) {
            badgeNumber += card->upgradable();
            newBadgeNumber += card->level == -1;
        }
    } else if (index == core::SegmentType::S3_SOCIALS) {
        badgeNumber = connection().lobbyManager->numUnreads();
    }
}

} // namespace client
