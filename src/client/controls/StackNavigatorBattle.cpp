/*
 * Decides whether a battle may be entered, leaves its settings in static fields of the battle
 * screen, and then pushes that screen with a waiting overlay above it.
 */
#include "client/controls/StackNavigator.h"

#include "client/controls/overlays/BattleWaitingOverlay.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/utils/ResourceTexts.h"
#include "core/Game.h"
#include "core/scripts/ScriptEngine.h"

namespace client {

void StackNavigator::runBattle(int index, const BattleEntry& entry) {
    using core::ScriptEngine;
    using core::ResourceType::R6_TICKET;

    const bool watches = !entry.spectatedUser.empty();
    // Just a normal battle has its cost checked here; watching, rejoining and friendly battles go
    // straight on.
    if (!watches && !entry.rejoin && entry.friendlyMode == 0 &&
        !player().has(core::IntIntMap(ScriptEngine::get(ScriptEngine::T52_CHALLENGE_RUN_REQS, index).text()))) {
        // The shop may refuse to open, for instance in a tutorial, but the message is shown in
        // either case.
        gotoShop(R6_TICKET);
        return logNotEnough(R6_TICKET);
    }

    const bool pastFirstLeague = player().get_arena() > 0;
    const auto waiting = make<BattleWaitingOverlay>(BattleWaitingOverlay::Options{
        .cancelable = entry.cancelable && pastFirstLeague, .spactateMode = watches, .showTips = pastFirstLeague});
    *BattleScreen::WAITING = waiting;
    *BattleScreen::SPECTATED_USER = entry.spectatedUser;
    *BattleScreen::FRIENDLY_MODE = entry.friendlyMode;
    *BattleScreen::INDEX = index;
    // The screen is pushed by its id alone, so its settings have to be in place before this call.
    pushScreen(BATTLE_SCREEN);
    addOverlay(waiting);
}

} // namespace client
