/*
 * Turns the server's answer to an invitation into a message, and acts on it once the player
 * accepts. The answer's code picks the text, and only success goes further: the new friend joins
 * the kept login data, a reward flies from the button, and the buddies open if the village is
 * enabled.
 */
#include "client/controls/popups/social/InvitationPopup.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/utils/ResourceTexts.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"

namespace client {
namespace {

using core::MessageTypes::RESPONSE_SUCCEED;

constexpr int BUDDIES_ALREADY = -2;
constexpr int NEW_FRIENDSHIP = 120;

std::string messageOf(const ServerObject& reply) {
    const int code = reply.getInt("response");
    // Just these two texts take the inviter's name; for other codes the text is looked up without
    // arguments.
    const bool namesInviter = code == RESPONSE_SUCCEED || code == BUDDIES_ALREADY;
    std::string message =
        loc(fmt::format("popup_invitation_{}", code), namesInviter ? TextArgs{reply.getText("inviter")} : TextArgs{});
    if (reply.containsKey("rewardType")) {
        const std::string resource = resourceTitle(reply.getInt("rewardType"));
        message += "\n" + loc("popup_invitation_reward", {reply.getInt("rewardCount"), resource});
    }
    return message;
}

} // namespace

// The base is initialized before params_, so messageOf reads the reply while it is still whole,
// and only then is it moved.
InvitationPopup::InvitationPopup(ServerObject params) : MessagePopup(messageOf(params)), params_(std::move(params)) {}

void InvitationPopup::acceptButton_triggeredHandler() {
    // Taken before the base handler runs, so that the reward can start from where the button stood
    // when it was tapped.
    const Rect button = acceptButton_->boundsOnStage();
    MessagePopup::acceptButton_triggeredHandler();
    if (params_.getInt("response") != RESPONSE_SUCCEED)
        return;
    // The kept login reply learns of the new friend as the server has it, with a fresh friendship.
    appModel().loadingManager->serverData.editArray("friends").add(
        ServerObject{{"name", params_.getText("inviter")}, {"count", NEW_FRIENDSHIP}});

    if (params_.containsKey("rewardType")) {
        const Achievement reward{
            {button.center().x, button.y}, params_.getInt("rewardType"), params_.getInt("rewardCount")};
        navigator().dispatch(StackNavigator::ACHIEVE_RESOURCE, reward);
    }
    // The delayed step captures nothing of this popup, so it doesn't depend on the popup still
    // being there half a second later.
    if (player().villageEnabled())
        navigator().after(500ms, [] { navigator().gotoBuddies(); });
}

} // namespace client
