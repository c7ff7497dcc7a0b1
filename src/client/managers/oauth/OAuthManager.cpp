/*
 * Signs the player in through the game services, then asks the server to link the reported
 * identity with the current account. `init` arms a timeout and hooks the two service events, so it
 * has to run before `signin`. A reported success leads to the server request, and an accepted
 * reply ends in `SINGIN`, followed by `AUTHENTICATE` or by an offer to change account. Timeouts,
 * service errors and refusals all leave through `reportFailure`.
 */
#include "client/managers/oauth/OAuthManager.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/popups/ConfirmPopup.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "platform/device/GameServices.h"

namespace client {

using base::Event;
using core::PrefsTypes::AUTH_41_GOOGLE;
using platform::GameServices;

namespace {

void recordLink(bool linked) {
    userPrefs().setBool(AUTH_41_GOOGLE, linked);
}

} // namespace

void OAuthManager::init(int accountType, bool showLogs) {
    type = accountType;
    failureReported_ = false;
    timeout_.cancel();
    // Armed before the type is checked, so a type that is not served also ends in `FAILURE`, after
    // 14 seconds by default.
    timeout_ = after(signinTimeout, [this] { reportFailure("Sign in timeout."); });
    if (!isServed())
        return;
    GameServices& gameServices = *services().gameServices;
    gameServices.on(GameServices::SIGN_IN_SUCCEEDED, this, &OAuthManager::services_successHandler);
    gameServices.on(GameServices::SIGN_IN_FAILED, this, &OAuthManager::services_errorHandler);
    gameServices.initialize(showLogs);
}

// Before the services are initialised this does nothing. With a session already authenticated it
// records the link without asking the server.
void OAuthManager::signin() {
    if (authenticated())
        recordLink(true);
    else if (initialized())
        services().gameServices->authenticate();
}

void OAuthManager::signout() {
    if (!isServed())
        return;
    services().gameServices->signOut();
    // With the flag cleared, the next successful sign-in sends the link request again.
    recordLink(false);
}

bool OAuthManager::isServed() const {
    return type == AUTH_41_GOOGLE;
}

bool OAuthManager::initialized() const {
    return isServed() && services().gameServices->isInitialized();
}

bool OAuthManager::authenticated() const {
    return isServed() && services().gameServices->isAuthenticated();
}

void OAuthManager::services_successHandler(Event& event) {
    timeout_.cancel();
    const auto& reported = event.data<GameServices::Player>();
    user = {reported.id, reported.displayName, reported.iconImageUrl};
    // The link is already recorded, so `user` is refreshed but no request or event follows.
    if (player().prefs.getAsBool(AUTH_41_GOOGLE))
        return;
    // Drops the handler of an earlier request, so repeated success events leave one handler
    // waiting.
    reply_.cancel();
    reply_ = connection().request(*this, SFSCommands::OAUTH,
                                  {{"accountType", type},
                                   {"accountId", user->id},
                                   {"accountName", user->name},
                                   {"accountImageURL", user->imageURL}},
                                  [this](const ServerObject& reply) { oauth_responseHandler(reply); });
}

void OAuthManager::services_errorHandler(Event& event) {
    // After a timeout has been reported, a late service error stays silent until `init` resets the
    // flag.
    if (!failureReported_)
        reportFailure(event.data<std::string>());
}

void OAuthManager::oauth_responseHandler(const ServerObject& reply) {
    const int playerId = reply.getInt("playerId");
    const bool isOwn = playerId == player().id;
    // For player 7, a reply with id 7 confirms the link and needs no password; id 9 with a
    // password leads to the offer; id 0, or 9 without a password, is a refusal.
    if (!isOwn && (playerId <= 0 || reply.getText("playerPassword").empty())) {
        // Were the player left signed in, the next `signin` would record a link that was never made.
        services().gameServices->signOut();
        return reportFailure("The server refused the sign-in.");
    }
    recordLink(true);
    dispatch(SINGIN);
    if (isOwn)
        dispatch(AUTHENTICATE);
    else
        offerAccount(reply);
}

void OAuthManager::offerAccount(const ServerObject& reply) {
    const UserData::Account account{reply.getInt("playerId"), reply.getText("playerPassword")};
    const auto popup = make<ConfirmPopup>(loc("popup_reload_authenticated_label", {reply.getText("playerName")}));
    popup->closeOnOverlay = false;
    // The account is captured by value because the player answers after `reply`, a borrowed
    // reference, may be gone. It is adopted before the reload is asked for.
    popup->once(Event::SELECT, this, [account] {
        UserData::instance().adopt(account);
        appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    });
    popup->once(Event::CANCEL, this, [this] { dispatch(AUTHENTICATE); });
    navigator().addBlockingPopup(popup);
}

void OAuthManager::reportFailure(std::string message) {
    timeout_.cancel();
    failureReported_ = true;
    dispatch(FAILURE, std::move(message));
}

} // namespace client
