/*
 * Shows a clan's summary and members, with the buttons that suit the player's standing in it.
 * Opening asks the server for the full data, and the contents are built only when both the reply
 * has come and the opening transition has ended, whichever is later. They hang on content_, which
 * goes as soon as closing starts. Joining and leaving report through an update event carrying true
 * or false, while removing and editing send none from here.
 */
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

/// The facts and, at their reading-end side, the buttons stand below the description; the sort tabs head the
/// members 500 from the top.
constexpr double FACTS_TOP = 296;
constexpr double BUTTONS_TOP = 300;
// Wide enough for the buttons beside the facts: the farthest, the admin's, reaches 350 + 96 = 446
// in from the padding.
constexpr double BUTTONS_WIDTH = 470;
constexpr double MEMBERS_TOP = 500;

// Needs a connection that already has its lobby manager, as the pointer is followed unchecked.
LobbyManager& myClan() {
    return *connection().lobbyManager;
}

// Side positions are optional so that a button can be pinned to one side only; an empty start
// leaves it measured from the reading end.
Anchor buttonAt(std::optional<double> start, std::optional<double> end, double width, double height = 80) {
    return {.top = BUTTONS_TOP, .start = start, .end = end, .width = width, .height = height};
}

/// The share and edit buttons head the reading-end side, clear of the close button.
constexpr double CORNER_BUTTON_WIDTH = 164;
constexpr double SHARE_END = 100;

Anchor cornerButtonAt(double end) {
    return {.top = 24, .end = end, .width = CORNER_BUTTON_WIDTH, .height = 72};
}

} // namespace

// The listener is in place before the request goes out. The extra "data" is asked for when the
// clan's name is still empty, as when little more than its id is known.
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
    // From four fifths of its height, with the usual time and easing rather than a bounce.
    const Rect box = centeredOnStage(stageWidth() - 96, std::min(1680.0, stageHeight() - 96));
    // A tenth comes off the top and the bottom: a box 1680 high starts at 1680 - 2 * 168 = 1344.
    transitionIn = TransitionData{.sourceBound = box.inflated(0, -0.1 * box.height), .destinationBound = box};
    SimplePopup::initialize();
    content_ = add<LayoutGroup>(Anchor::fill());
}

// A reply with neither "rooms" nor "id" is let through, so a failure that names no clan still
// reaches the check of its response.
void LobbyDetailsPopup::sfs_lobbyDataHandler(const ServerObject& reply) {
    // Searches, and the questions of popups that have closed since, are answered under the same name.
    if (reply.containsKey("rooms") || (reply.containsKey("id") && reply.getInt("id") != roomData_.id))
        return;
    // Ending the wait also marks the data as arrived, which showElements checks.
    waiting_.cancel();
    if (reply.getInt("response") != core::MessageTypes::RESPONSE_SUCCEED) {
        navigator().addLog(loc("lobby_not_found"));
        return close();
    }
    roomData_.read(reply);
    // If the popup is still opening, the data is only stored here, and showElements builds from it
    // at the end of the transition.
    if (transitionState() == TransitionData::STATE_IN_COMPLETED)
        showElements();
}

void LobbyDetailsPopup::showElements() {
    // The transition has ended before the reply came, so sfs_lobbyDataHandler will call this
    // again.
    if (waiting_.isActive())
        return;
    addSummary();
    // The panel has to exist before addButtons, which asks it for the player's permission.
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
    // In the player's own clan the name leaves room for the share and edit buttons.
    const double nameEnd = itsMyRoom() && !isReadOnly_ ? SHARE_END + 2 * (CORNER_BUTTON_WIDTH + 16) : 90;
    // Beside the two corner buttons the name ends 100 + 2 * (164 + 16) = 460 from the reading end,
    // and is cut short if it is longer.
    content_->add<ShadowLabel>({.text = roomData_.name, .truncate = true},
                               Anchor{.top = 32, .start = 250, .end = nameEnd});
    const auto bio = content_->add<LayoutGroup>(Anchor{.top = 116, .start = 250, .end = padding_, .height = 170});
    // A long description is cut off at the group's height of 170, so it can't run into the facts
    // below.
    bio->setClipContent(true);
    bio->add<RTLLabel>({.text = roomData_.bio, .align = TextAlign::Justify, .wordWrap = true, .fontSize = 0.66},
                       Anchor{.top = 0, .left = 0, .right = 0});

    const auto facts = content_->add<List>(Anchor{.top = FACTS_TOP,
                                                  .start = padding_,
                                                  .end = padding_ + BUTTONS_WIDTH,
                                                  .height = 4 * LobbyFeatureItemRenderer::HEIGHT});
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
    // An admin gets this button in each clan that isn't read-only, a member or not. Its inset of
    // 350 leaves 20 beside the widest join button, which is 330.
    if (player().admin)
        addButton({"X", MainTheme::STYLE_BUTTON_SMALL_DANGER, "remove"}, buttonAt({}, padding_ + 350, 96, 76),
                  &LobbyDetailsPopup::remove);
    // Outsiders get no more than the join button; what follows is for the player's own clan.
    if (!itsMyRoom())
        return addJoinButton();

    addButton({loc("lobby_leave_label"), MainTheme::STYLE_BUTTON_SMALL_DANGER, "leave"}, buttonAt({}, padding_, 240),
              &LobbyDetailsPopup::leave);
    addButton({.label = loc("lobby_invite"), .name = "share"}, cornerButtonAt(SHARE_END), &LobbyDetailsPopup::share);
    // The edit button sits one button and a gap of 16 further in than the share button, at 100 +
    // 164 + 16 = 280.
    if (members_->myPermission() > 1 || player().admin)
        addButton({.label = loc("lobby_edit"), .name = "edit"}, cornerButtonAt(SHARE_END + CORNER_BUTTON_WIDTH + 16),
                  &LobbyDetailsPopup::edit);
}

void LobbyDetailsPopup::addJoinButton() {
    // Privacy values from CLOSED upwards offer no way in, so no button is made. Below that, a clan
    // that isn't open gets the request label and a wider button.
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

// Gives the key of the text that explains why joining is impossible, or nothing if it is possible.
// A full clan is reported before a lack of points, and an admin is held back by neither.
std::optional<std::string_view> LobbyDetailsPopup::obstacle() const {
    if (player().admin)
        return {};
    if (roomData_.numMembers >= roomData_.maxMembers)
        return "lobby_join_error_full";
    if (player().get_point() < roomData_.minPoint)
        return "lobby_join_error_min";
    return {};
}

bool LobbyDetailsPopup::itsMyRoom() const {
    // The id alone is not enough, because join clears the lobby without touching the id.
    return myClan().lobby && myClan().id == roomData_.id;
}

void LobbyDetailsPopup::join() {
    if (const auto key = obstacle())
        return navigator().addLog(loc(*key));
    // Admins may go on while they are in another clan; others have to leave theirs first.
    if (myClan().lobby && !player().admin)
        return navigator().addLog(loc("lobby_join_error_joined", {myClan().lobby->name}));

    // A second tap asks again, and whichever reply comes first is the answer.
    joining_.cancel();
    // Cleared when the request is sent, not when it is answered. Only an admin can still have a
    // clan at this point.
    myClan().lobby = nullptr;
    joining_ =
        connection().request(*this, SFSCommands::LOBBY_JOIN, {{"id", roomData_.id}}, [this](const ServerObject& reply) {
            // A refusal leaves the popup open with the reason logged, so the player can try again.
            if (const int code = reply.getInt("response"); code != core::MessageTypes::RESPONSE_SUCCEED)
                return navigator().addLog(loc(fmt::format("lobby_join_request_{}", code)));
            dispatch(Event::UPDATE, true);
            close();
        });
}

void LobbyDetailsPopup::leave() {
    // The last member gets a warning of their own. The count comes from the members panel rather
    // than from roomData_.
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
        // The connection owns this request, and the handler captures nothing, so the result is
        // logged even if the popup has closed by then. The popup itself stays open.
        connection().request(
            connection(), SFSCommands::LOBBY_REMOVE, {{"id", roomData_.id}},
            [](const ServerObject& reply) { navigator().addLog(std::to_string(reply.getInt("response"))); });
    });
    navigator().addPopup(question);
}

void LobbyDetailsPopup::share() {
    // The link carries both the clan's id and the player's own invitation code.
    const std::string link = Localizations::instance().get("lobby_invite_url", {roomData_.id, player().invitationCode});
    NativeAbilities::instance().shareText(loc("lobby_invite"), loc("lobby_invite_message") + "\n" + link);
}

void LobbyDetailsPopup::edit() {
    // The editor is created from roomData_ while this popup still holds it, and only then does
    // this one close.
    navigator().addPopup(make<LobbyEditPopup>(roomData_));
    close();
}

} // namespace client
