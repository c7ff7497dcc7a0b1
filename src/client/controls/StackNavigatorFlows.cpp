/*
 * Hands offers, links and friendly battles on to one helper object each, and leads the player to
 * the friends tab. The helpers are created in setUp, so the forwarding methods must not be called
 * before it has run.
 */
#include "client/controls/StackNavigator.h"
#include "client/controls/flows/FriendlyBattleFlow.h"
#include "client/controls/flows/LinkFlow.h"
#include "client/controls/flows/OfferFlow.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/segments/social/SocialSegment.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "core/constants/SegmentType.h"

namespace client {

void StackNavigator::setUp() {
    StackScreenNavigator::setUp();
    offers_ = make<OfferFlow>();
    links_ = make<LinkFlow>();
    friendlyBattles_ = make<FriendlyBattleFlow>();
}

void StackNavigator::showOffer() {
    offers_->show();
}

void StackNavigator::handleInvokes() {
    links_->handleInvokes();
}

void StackNavigator::handleURL(const std::string& url) {
    links_->handleURL(url);
}

void StackNavigator::invokeBuddyBattle(int buddyId) {
    friendlyBattles_->invokeBuddyBattle(buddyId);
}

void StackNavigator::gotoBuddies() {
    // A waiting clan battle has locked the tabs, and only the clan's chat can withdraw it.
    if (const auto& clan = connection().lobbyManager; clan && clan->getMyRequestBattleIndex() >= 0)
        return;
    *DashboardScreen::TAB_INDEX = core::SegmentType::S3_SOCIALS;
    *SocialSegment::TAB_INDEX = SocialSegment::BUDDIES_TAB;
    // An open dashboard turns its page, and other screens give way to the root screen. During a
    // battle nothing moves, but both tab indexes are already stored, so the dashboard can pick
    // them up after the battle.
    if (DashboardScreen* dashboard = DashboardScreen::active())
        dashboard->gotoPage(core::SegmentType::S3_SOCIALS);
    else if (activeScreenId() != BATTLE_SCREEN)
        popToRootScreen();
}

} // namespace client
