#include "client/controls/popups/social/LobbyDetailsPopup.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/CloseButton.h"
#include "client/controls/buttons/EmblemButton.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/groups/LobbyMembersPanel.h"
#include "client/controls/items/social/LobbyFeatureItemRenderer.h"
#include "client/controls/popups/social/LobbyEditPopup.h"
#include "client/controls/popups/social/SurePopup.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/utils/Localizations.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "platform/toolkit/List.h"

#include <fmt/format.h>

namespace client {

namespace {

/// The buttons stand between the facts and the members.
constexpr double BUTTONS_TOP = 492;
constexpr double MEMBERS_TOP = 590;

LobbyManager& myClan() {
    return *connection().lobbyManager;
}

Anchor buttonAt(std::optional<double> start, std::optional<double> end, double width) {
    return {.top = BUTTONS_TOP, .start = start, .end = end, .width = width, .height = 80};
}

} // namespace

void LobbyDetailsPopup::setUp() {
    SimplePopup::setUp();
    waiting_ = connection().onResponse(*this, SFSCommands::LOBBY_DATA,
                                       [this](const ServerObject& reply) { sfs_lobbyDataHandler(reply); });
    ServerObject params{{"id", roomData_.id}, {"all", true}};
    if (roomData_.name.empty())
        params.put("data", true);
    connection().sendExtensionRequest(SFSCommands::LOBBY_DATA, std::move(params));
}

void LobbyDetailsPopup::initialize() {
    transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 96, std::min(1680.0, stageHeight() - 96)));
    SimplePopup::initialize();
    content_ = add<LayoutGroup>(Anchor::fill());
}

void LobbyDetailsPopup::sfs_lobbyDataHandler(const ServerObject& reply) {
    // Searches, and the questions of popups that have closed since, are answered under the same name.
    if (reply.containsKey("rooms") || (reply.containsKey("id") && reply.getInt("id") != roomData_.id))
        return;
    waiting_.cancel();
    if (reply.getInt("response") != core::MessageTypes::RESPONSE_SUCCEED) {
        navigator().addLog(loc("lobby_not_found"));
        return close();
    }
    roomData_.read(reply);
    if (transitionState() == TransitionData::STATE_IN_COMPLETED)
        showElements();
}

void LobbyDetailsPopup::showElements() {
    if (waiting_.isActive())
        return;
    addSummary();
    members_ =
        content_->add<LobbyMembersPanel>(roomData_, Anchor{.top = MEMBERS_TOP, .bottom = 60, .left = 24, .right = 24});
    if (!isReadOnly_)
        addButtons();

    content_->add<CloseButton>(CloseButton::CORNER)->on(Event::TRIGGERED, this, [this] { dismiss(); });
}

void LobbyDetailsPopup::transitionOutStarted() {
    content_->dispose();
    SimplePopup::transitionOutStarted();
}

void LobbyDetailsPopup::addSummary() {
    content_->add<ImageLoader>(EmblemButton::getTexture(roomData_.emblem),
                               Anchor{.top = 56, .start = padding_, .width = 190, .height = 200});
    content_->add<ShadowLabel>({.text = roomData_.name, .fontSize = 1.1, .truncate = true},
                               Anchor{.top = 32, .start = 250, .end = 90});
    const auto bio = content_->add<LayoutGroup>(Anchor{.top = 116, .start = 250, .end = padding_, .height = 170});
    bio->setClipContent(true);
    bio->add<RTLLabel>({.text = roomData_.bio, .wordWrap = true, .fontSize = 0.62, .ownDirection = true},
                       Anchor{.top = 0, .left = 0, .right = 0});

    const auto facts = content_->add<List>(
        Anchor{.top = 296, .left = padding_, .right = padding_, .height = 4 * LobbyFeatureItemRenderer::HEIGHT});
    facts->setScrollEnabled(false);
    facts->setRenderer<LobbyFeatureItemRenderer>();
    facts->setItems(std::vector<LobbyFeature>{{"min", roomData_.minPoint},
                                              {"sum", roomData_.point},
                                              {"max", roomData_.maxMembers},
                                              {"pri", roomData_.privacy}});
}

void LobbyDetailsPopup::addButtons() {
    const auto addButton = [this](const Button::Options& options, const Anchor& anchor,
                                  void (LobbyDetailsPopup::*act)()) {
        content_->add<IndicatorButton>(options, anchor)->on(Event::TRIGGERED, this, act);
    };
    if (player().admin)
        addButton({"X", MainTheme::STYLE_BUTTON_SMALL_DANGER, "remove"}, buttonAt({}, padding_ + 350, 96),
                  &LobbyDetailsPopup::remove);
    const bool itsMyRoom = myClan().lobby && myClan().id == roomData_.id;
    if (!itsMyRoom)
        return addJoinButton();

    addButton({loc("lobby_leave_label"), MainTheme::STYLE_BUTTON_SMALL_DANGER, "leave"}, buttonAt({}, padding_, 240),
              &LobbyDetailsPopup::leave);
    addButton({.label = loc("lobby_invite"), .name = "share"}, buttonAt(padding_, {}, 200), &LobbyDetailsPopup::share);
    if (members_->myPermission() > 1 || player().admin)
        addButton({.label = loc("lobby_edit"), .name = "edit"}, buttonAt(padding_ + 216, {}, 200),
                  &LobbyDetailsPopup::edit);
}

void LobbyDetailsPopup::addJoinButton() {
    if (roomData_.privacy >= LobbyData::CLOSED)
        return;
    const bool open = roomData_.privacy == LobbyData::OPEN;
    // It only looks disabled, so that a tap can say why.
    const auto style = obstacle() ? MainTheme::STYLE_BUTTON_SMALL_DISABLE : MainTheme::STYLE_BUTTON_SMALL_HILIGHT;
    content_
        ->add<IndicatorButton>({loc(open ? "lobby_join_label" : "lobby_request_label"), style, "join"},
                               buttonAt({}, padding_, open ? 240 : 330))
        ->on(Event::TRIGGERED, this, &LobbyDetailsPopup::join);
}

std::optional<std::string_view> LobbyDetailsPopup::obstacle() const {
    if (player().admin)
        return {};
    if (roomData_.numMembers >= roomData_.maxMembers)
        return "lobby_join_error_full";
    if (player().get_point() < roomData_.minPoint)
        return "lobby_join_error_min";
    return {};
}

void LobbyDetailsPopup::join() {
    if (joining_.isActive())
        return;
    if (const auto key = obstacle())
        return navigator().addLog(loc(*key));
    if (myClan().lobby && !player().admin)
        return navigator().addLog(loc("lobby_join_error_joined", {StrUtils::isolate(myClan().lobby->name)}));

    joining_ =
        connection().request(*this, SFSCommands::LOBBY_JOIN, {{"id", roomData_.id}}, [this](const ServerObject& reply) {
            if (const int code = reply.getInt("response"); code != core::MessageTypes::RESPONSE_SUCCEED)
                return navigator().addLog(loc(fmt::format("lobby_join_request_{}", code)));
            dispatch(Event::UPDATE, true);
            close();
        });
}

void LobbyDetailsPopup::leave() {
    const auto question =
        members_->numMembers() <= 1 ? make<SurePopup>("lobby_leave_warning_message") : make<SurePopup>();
    question->on(Event::SELECT, this, [this] {
        myClan().leave();
        dispatch(Event::UPDATE, false);
        close();
    });
    navigator().addPopup(question);
}

void LobbyDetailsPopup::remove() {
    const auto question = make<SurePopup>("lobby_remove_confirm", "popup_accept_label");
    question->on(Event::SELECT, this, [this] {
        connection().request(
            connection(), SFSCommands::LOBBY_REMOVE, {{"id", roomData_.id}},
            [](const ServerObject& reply) { navigator().addLog(std::to_string(reply.getInt("response"))); });
    });
    navigator().addPopup(question);
}

void LobbyDetailsPopup::share() {
    const std::string link = Localizations::instance().get("lobby_invite_url", {roomData_.id, player().invitationCode});
    NativeAbilities::instance().shareText(loc("lobby_invite"), loc("lobby_invite_message") + "\n" + link);
}

void LobbyDetailsPopup::edit() {
    navigator().addPopup(make<LobbyEditPopup>(roomData_));
    close();
}

} // namespace client
