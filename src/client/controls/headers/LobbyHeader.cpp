/*
 * Shows the clan's name, points and number of members online, and opens its details on a tap. The
 * texts are read from the shared `LobbyManager`, first during initialization and then again on its
 * events and those of the connection. A summary refreshes both points and users, while news of the
 * room refreshes the users alone. The room may be null, so each use of it is guarded.
 */
#include "client/controls/headers/LobbyHeader.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/popups/social/LobbyDetailsPopup.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void LobbyHeader::initialize() {
    SimpleLayoutButton::initialize();
    setHeight(HEIGHT);
    setQuickHitArea(true);
    // It hangs from the tabs, so that no row shows above it.
    add<ImageLoader>(
        {.source = MainTheme::roundSmallSkin(), .scale9Grid = MainTheme::ROUND_SMALL_SCALE9_GRID, .color = 0x14204A},
        Anchor{.top = -16, .bottom = 16, .left = 16, .right = 16});
    nameDisplay_ = add<ShadowLabel>({.truncate = true}, Anchor{.start = 52, .end = 170, .centerY = -38});
    pointDisplay_ = add<RTLLabel>({}, Anchor{.start = 54, .centerY = 38});
    usersDisplay_ = add<RTLLabel>({.color = 0x6CC4FF}, Anchor{.end = 170, .centerY = 38});
    add<IndicatorButton>({StrUtils::getNumber("?"), MainTheme::STYLE_BUTTON_SMALL_NEUTRAL},
                         Anchor{.end = 48, .centerY = -2, .width = 88, .height = 88});

    LobbyManager& manager = *connection().lobbyManager;
    // The name is set just once, here; the handlers below do not touch it. Without a room it stays
    // empty.
    if (manager.lobby)
        nameDisplay_->setText(manager.lobby->name);
    // The listeners below report later changes only, so the first texts are filled in by hand.
    updateSummary();
    // The server tells the room of every join, leave and change of the clan, so the points follow its summary.
    manager.on(Event::READY, this, &LobbyHeader::updateSummary);
    // These events can change how many are online or who is a member, but the points are not read
    // again for them.
    for (const auto news :
         {ServerEvent::ROOM_VARIABLES_UPDATE, ServerEvent::USER_ENTER_ROOM, ServerEvent::USER_EXIT_ROOM})
        connection().on(news, this, &LobbyHeader::updateUsers);
}

void LobbyHeader::updateSummary() {
    pointDisplay_->setText(loc("lobby_sum") + ": " + StrUtils::getNumber(connection().lobbyManager->point));
    updateUsers();
}

void LobbyHeader::updateUsers() {
    const LobbyManager& manager = *connection().lobbyManager;
    // The first number is the users now in the room and the second all members, such as 3 and 20.
    // Without a room the last text stays.
    if (manager.lobby)
        usersDisplay_->setText(loc("lobby_onlines", {manager.lobby->userCount(), manager.members.size()}));
}

void LobbyHeader::trigger() {
    SimpleLayoutButton::trigger();
    const LobbyManager& manager = *connection().lobbyManager;
    // Just left: there is no room to name until the page is rebuilt.
    if (!manager.lobby)
        return;
    // The popup gets its data as the manager holds it at the time of the tap.
    const auto popup = make<LobbyDetailsPopup>(LobbyData{.id = manager.id,
                                                         .name = manager.lobby->name,
                                                         .emblem = manager.emblem,
                                                         .numMembers = static_cast<int>(manager.members.size()),
                                                         .maxMembers = manager.lobby->maxUsers,
                                                         .point = manager.point,
                                                         .members = manager.members});
    // The popup's first "update" is passed on with its bool, so that a parent page can hear it
    // from the banner.
    popup->once(Event::UPDATE, this, [this](const Event& event) { bubble(Event::UPDATE, event.data<bool>()); });
    navigator().addPopup(popup);
}

} // namespace client
