#include "client/controls/flows/LinkFlow.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/popups/social/InvitationPopup.h"
#include "client/controls/popups/social/LobbyDetailsPopup.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/segments/social/SocialSegment.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/utils/Utils.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "core/constants/SegmentType.h"
#include "platform/runtime/Desktop.h"

#include <algorithm>
#include <array>
#include <utility>

namespace client {
namespace {

constexpr std::string_view COMMAND = "open?";

/// These show what their opener gives them, and a link gives nothing.
constexpr std::array SCREENS_WITH_INPUTS{BATTLE_SCREEN, INBOX_SCREEN, BANNEDS_SCREEN, SPECTATE_SCREEN};

void openScreen(const std::string& id) {
    if (navigator().hasScreen(id) && std::ranges::count(SCREENS_WITH_INPUTS, id) == 0)
        navigator().pushScreen(id);
}

void selectTabs(const std::string& dashTab, const std::string& socialTab) {
    using namespace core::SegmentType;
    const int page = base::parseInt(dashTab).value_or(0);
    const int tab = base::parseInt(socialTab).value_or(0);
    if (page < S0_SHOP || page > S4_INBOX || tab < 0 || tab >= std::ssize(getSocialSegments(true)))
        return;
    *DashboardScreen::TAB_INDEX = page;
    *SocialSegment::TAB_INDEX = tab;
    navigator().popScreen();
}

/// The gift is credited at once, since its popup may be left by the back key, or dropped for an earlier one.
void acceptInvitation(const ServerObject& reply) {
    if (reply.getInt("response") == core::MessageTypes::RESPONSE_SUCCEED && reply.containsKey("rewardType"))
        player().addResource(reply.getInt("rewardType"), reply.getInt("rewardCount"));
    navigator().addPopup(make<InvitationPopup>(reply));
}

} // namespace

void LinkFlow::handleInvokes() {
    // Each dashboard that is built asks again.
    if (!appModel().isLoaded() || !connection().isConnected() || navigator().activeScreenId() == BATTLE_SCREEN)
        return;
    for (const std::string& argument : std::exchange(appModel().invokes, {}))
        handleSchemeQuery(argument);
}

void LinkFlow::handleURL(const std::string& url) {
    if (url.starts_with("vorns://")) {
        appModel().invokes = {url};
        handleInvokes();
    } else {
        services().desktop->openLink(url);
    }
}

void LinkFlow::handleSchemeQuery(std::string_view argument) {
    const std::size_t start = argument.find(COMMAND);
    if (start == std::string_view::npos)
        return;
    Query query = StrUtils::getParams(argument.substr(start + COMMAND.size()));
    const std::string& controls = query["controls"];
    if (controls == "popup")
        openPopup(query);
    else if (controls == "screen")
        openScreen(query["type"]);
    else if (controls == "tabs")
        selectTabs(query["dashTab"], query["socialTab"]);
}

void LinkFlow::openPopup(Query& query) {
    if (query["type"] == "invitation" && !query["ic"].empty()) {
        if (!invitation_.isActive())
            invitation_ = connection().onResponse(*this, SFSCommands::BUDDY_ADD, [this](const ServerObject& reply) {
                invitation_.cancel();
                acceptInvitation(reply);
            });
        connection().sendExtensionRequest(SFSCommands::BUDDY_ADD,
                                          {{"invitationCode", query["ic"]}, {"udid", Utils::getDeviceId()}});
    } else if (query["type"] == "lobbydetails" && !player().inTutorial()) {
        if (const auto id = base::parseInt(query["id"]))
            navigator().addPopup(make<LobbyDetailsPopup>(LobbyData{.id = *id}));
    }
}

} // namespace client
