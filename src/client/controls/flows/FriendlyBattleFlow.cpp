#include "client/controls/flows/FriendlyBattleFlow.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/segments/social/SocialSegment.h"
#include "client/controls/toasts/ConfirmToast.h"
#include "client/controls/toasts/SimpleToast.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "core/Player.h"
#include "core/constants/SegmentType.h"

namespace client {
namespace {

void sendBattleRequest(ServerObject record, FriendlyBattleFlow::State state) {
    record.put("bs", static_cast<int>(state));
    connection().sendExtensionRequest(SFSCommands::BUDDY_BATTLE, std::move(record));
}

void lobbyManager_friendlyBattleHandler(const Event& event) {
    if (DashboardScreen::active() && *DashboardScreen::TAB_INDEX == core::SegmentType::S3_SOCIALS &&
        *SocialSegment::TAB_INDEX == SocialSegment::BUDDIES_TAB)
        return;
    const auto toast = make<SimpleToast>(loc("lobby_battle_request", {event.data<std::string>()}));
    toast->once(Event::SELECT, toast.get(), [] { navigator().gotoBuddies(); });
    navigator().addToast(toast);
}

} // namespace

void FriendlyBattleFlow::invokeBuddyBattle(int buddyId) {
    sendBattleRequest({{"o", buddyId}}, ASKED);
}

void FriendlyBattleFlow::setUp() {
    appModel().loadingManager->on(LoadingEvent::LOADED, this, &FriendlyBattleFlow::loadingManager_loadedHandler);
}

void FriendlyBattleFlow::loadingManager_loadedHandler() {
    connection().onResponse(*this, SFSCommands::BUDDY_BATTLE,
                            [this](const ServerObject& record) { sfs_buddyBattleHandler(record); });
    connection().lobbyManager->on(Event::OPEN, this, lobbyManager_friendlyBattleHandler);
}

void FriendlyBattleFlow::sfs_buddyBattleHandler(const ServerObject& record) {
    const int state = record.getInt("bs");
    if (state == ASKED)
        return showRequest(record);

    if (const auto toast = battleconfirmToast_.lock(); toast && !toast->isClosing())
        toast->close();
    if (state == STARTED)
        navigator().runBattle(0, {.cancelable = false, .friendlyMode = BUDDY_MODE});
    else if (state == ABSENT)
        navigator().addLog(loc("buddy_battle_absent"));
    else
        navigator().addLog(
            loc(record.getInt("c") == player().id ? "buddy_battle_canceled_me" : "buddy_battle_canceled_he"));
}

void FriendlyBattleFlow::showRequest(const ServerObject& record) {
    const std::string cancel = loc("popup_cancel_label");
    const auto toast = record.getInt("s") == player().id
                           ? make<ConfirmToast>(loc("lobby_battle_me"), std::nullopt, cancel)
                           : make<ConfirmToast>(loc("buddy_battle_request", {record.getText("sn")}),
                                                loc("lobby_battle_accept"), cancel);
    toast->acceptStyle = "danger";
    toast->declineStyle = "neutral";
    // Only the first answer counts; the back key closes the toast without one.
    auto answers = std::make_shared<std::vector<Handle>>();
    const auto toast_eventsHandler = [record, answers](const Event& event) {
        for (Handle& answer : *answers)
            answer.cancel();
        sendBattleRequest(record, event.type() == Event::SELECT ? STARTED : CANCELLED);
    };
    for (const auto answer : {Event::SELECT, Event::CANCEL})
        answers->push_back(toast->on(answer, this, toast_eventsHandler));

    navigator().addToast(toast);
    if (toast->stage())
        battleconfirmToast_ = toast;
}

} // namespace client
