#include "client/controls/segments/SegmentFactory.h"

#include "client/controls/segments/ExchangeSegment.h"
#include "client/controls/segments/HomeSegment.h"
#include "core/constants/SegmentType.h"

namespace client {

using namespace core::SegmentType;

Ref<Segment> makeSegment(int id) {
    switch (id) {
    case S0_SHOP: return make<ExchangeSegment>();
    case S1_DECK: return make<Segment>();
    case S2_HOME: return make<HomeSegment>();
    case S3_SOCIALS: return make<Segment>();
    case S4_INBOX: return make<Segment>();
    case S10_LOBBY_MAIN: return make<Segment>();
    case S11_LOBBY_SEARCH: return make<Segment>();
    case S12_LOBBY_CREATE: return make<Segment>();
    case S13_FRIENDS: return make<Segment>();
    case S14_LOBBY_PUBLIC: return make<Segment>();
    default: return nullptr;
    }
}

} // namespace client
