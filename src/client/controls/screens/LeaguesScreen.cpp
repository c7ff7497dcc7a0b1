/*
 * Fills the list once with the leagues in reverse order, then scrolls it to the player's own
 * league. At one step of the tutorial it also moves the tutorial on and shows its closing message.
 */
#include "client/controls/screens/LeaguesScreen.h"

#include "client/controls/items/dashboard/LeagueItemRenderer.h"
#include "client/managers/TutorialManager.h"
#include "client/managers/UserPrefs.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"

namespace client {

using namespace core::PrefsTypes;

void LeaguesScreen::initialize() {
    ListScreen::initialize();
    listLayout_->options.gap = 0;
    listLayout_->options.padding.top = 500;
    listLayout_->options.padding.bottom = 200;
    // A row's badge and last reward stand out above it, so it has to show before it reaches the screen.
    list_->setAnchor({.top = 0, .bottom = -200, .left = 0, .right = 0});
    list_->setVirtualLayout(false);
    list_->setElasticity(0.03);
    list_->setRenderer<LeagueItemRenderer>(player().get_arena());

    std::vector<core::Arena> leagues;
    for (const auto& [index, league] : game().arenas)
        leagues.push_back(*league);
    std::ranges::reverse(leagues);
    list_->setItems(std::move(leagues));
    glideToPlayer();

    if (player().getTutorStep() == T_72_NAME_SELECTED) {
        reachTutorStep(T_75_TROPHY_ROAD);
        tutorials().show({.name = "tutor_end", .tasks = {{.message = "tutor_end"}}});
    }
}

void LeaguesScreen::glideToPlayer() {
    // Counted in rows from the top of the reversed list: with 10 leagues and the player's arena 3,
    // it is 7 row heights.
    const double foot = LeagueItemRenderer::HEIGHT * (game().arenas.size() - player().get_arena());
    list_->scrollToPosition(foot + 200);
    // The list starts 200 below the foot and ends 400 above it, so the glide covers 600 units
    // upwards.
    after(0.1s, [this, foot] { list_->scrollToPosition(foot - 400, 1s); });
}

} // namespace client
