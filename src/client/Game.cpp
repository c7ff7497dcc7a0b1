/*
 * Builds the root of the display in two steps: the constructor installs the theme, and
 * `initialize` makes the navigator, registers the screens with it and starts it. The navigator is
 * kept in the app model, where the rest of the client finds it. Each screen is registered as a
 * function that makes it, along with its transition, the event that ends it and an optional
 * condition for entering.
 */
#include "client/Game.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/screens/ChallengesScreen.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/InboxScreen.h"
#include "client/controls/screens/LeaguesScreen.h"
#include "client/controls/screens/QuestsScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/screens/admin/AdminScreen.h"
#include "client/controls/screens/admin/BanndsScreen.h"
#include "client/controls/screens/admin/IssuesScreen.h"
#include "client/controls/screens/admin/OffendsScreen.h"
#include "client/controls/screens/admin/SearchChatScreen.h"
#include "client/controls/screens/admin/SearchPlayersScreen.h"
#include "client/controls/screens/admin/SpectateScreen.h"
#include "client/models/AppModel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/display/Stage.h"

namespace client {
namespace {

using Transition = StackNavigator::Transition;

constexpr Color STAGE_COLOR = 0x3E92FB;

/// Every screen leaves by dispatching "complete".
template <class T>
void addScreen(std::string_view id, Transition transition = Transition::None, std::function<bool()> isAllowed = {}) {
    navigator().addScreen(id,
                          {[] { return make<T>(); }, transition, std::string(Event::COMPLETE), std::move(isAllowed)});
}

template <class T>
void addAdminScreen(std::string_view id) {
    // The condition is worked out whenever it is called, not at registration, so it follows the
    // player of the moment. `isLoaded` stands first so that the player is not asked for before the
    // model is loaded.
    addScreen<T>(id, Transition::CoverAndReveal, [] { return appModel().isLoaded() && player().admin; });
}

/// In the order of ScreenIds.h; an administrator's screen is refused to any other player.
void addScreens() {
    addScreen<ChallengesScreen>(CHALLENGES_SCREEN);
    addScreen<DashboardScreen>(DASHBOARD_SCREEN);
    addScreen<LeaguesScreen>(LEAGUES_SCREEN);
    addScreen<BattleScreen>(BATTLE_SCREEN);
    addScreen<QuestsScreen>(QUESTS_SCREEN);
    // Among the screens open to everyone only this one names a transition; the others take the
    // default, `None`.
    addScreen<InboxScreen>(INBOX_SCREEN, Transition::CoverAndReveal);

    addAdminScreen<AdminScreen>(ADMIN_SCREEN);
    addAdminScreen<IssuesScreen>(ISSUES_SCREEN);
    addAdminScreen<BanndsScreen>(BANNEDS_SCREEN);
    addAdminScreen<OffendsScreen>(OFFENDS_SCREEN);
    addAdminScreen<SearchPlayersScreen>(PLAYERS_SCREEN);
    addAdminScreen<SpectateScreen>(SPECTATE_SCREEN);
    addAdminScreen<SearchChatScreen>(SEARCH_CHAT_SCREEN);
}

} // namespace

Game::Game() {
    appModel().theme = std::make_shared<MainTheme>();
}

void Game::initialize() {
    Drawers::initialize();
    // Must be in the model before `addScreens`, which reaches it through `navigator()`.
    appModel().navigator = make<StackNavigator>();
    setContent(appModel().navigator);
    stage()->setColor(STAGE_COLOR);
    addScreens();
    // Comes last, since the navigator can only show screens that it already knows.
    navigator().restart();
}

} // namespace client
