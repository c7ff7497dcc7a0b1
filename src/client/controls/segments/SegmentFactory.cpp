/*
 * Turns a segment id into a new page object, so that code which holds only ids need not know the
 * page classes. A further kind of page needs its include and its case here.
 */
#include "client/controls/segments/SegmentFactory.h"

#include "client/controls/segments/CardsSegment.h"
#include "client/controls/segments/ExchangeSegment.h"
#include "client/controls/segments/HomeSegment.h"
#include "client/controls/segments/social/BuddiesSegment.h"
#include "client/controls/segments/social/InboxSegment.h"
#include "client/controls/segments/social/LobbyBaseChatSegment.h"
#include "client/controls/segments/social/LobbyChatSegment.h"
#include "client/controls/segments/social/LobbyCreateSegment.h"
#include "client/controls/segments/social/LobbySearchSegment.h"
#include "client/controls/segments/social/SocialSegment.h"
#include "core/constants/SegmentType.h"

namespace client {

using namespace core::SegmentType;

// Each call makes another page and keeps no reference to it, so the caller owns the result. Asking
// twice for one id gives two separate pages, and the caller must test for null before using what
// it gets.
Ref<Segment> makeSegment(int id) {
    switch (id) {
    case S0_SHOP: return make<ExchangeSegment>();
    case S1_DECK: return make<CardsSegment>();
    case S2_HOME: return make<HomeSegment>();
    case S3_SOCIALS: return make<SocialSegment>();
    case S4_INBOX: return make<InboxSegment>();
    case S10_LOBBY_MAIN: return make<LobbyChatSegment>();
    case S11_LOBBY_SEARCH: return make<LobbySearchSegment>();
    case S12_LOBBY_CREATE: return make<LobbyCreateSegment>();
    case S13_FRIENDS: return make<BuddiesSegment>();
    case S14_LOBBY_PUBLIC: return make<LobbyBaseChatSegment>();
    default: return nullptr;
    }
}

} // namespace client
