/*
 * Shows the buddies as rows of a list and keeps them in step with the server. `init()` fills
 * `rows_` from the connection's buddy list; from then on the rows change through
 * `sfs_buddyChangeHandler` alone, also after a removal that the player asked for here. A tapped
 * row shares an invitation or opens a menu whose choice goes to `chooseOption`. Battle messages
 * switch `enabled_`, which is kept apart from the list because they can arrive before the list
 * exists.
 */
#include "client/controls/segments/social/BuddiesSegment.h"

#include "client/controls/FastList.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/flows/FriendlyBattleFlow.h"
#include "client/controls/items/social/BuddyItemRenderer.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/popups/social/RowMenu.h"
#include "client/controls/popups/social/SurePopup.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/TutorialManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/utils/Localizations.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/socials/Lobby.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {
namespace {

using Kind = BuddyData::Kind;

/// The player's own and the invitation's, which follow the buddies'.
constexpr int NUM_FIXED_ROWS = 2;

// The invitation's row does not get here, as its tap is handled before the menu opens. A buddy's
// last option depends on the state at the tap: an occupied one can be watched, others asked to a
// battle.
std::vector<std::string> optionsOf(const BuddyData& buddy) {
    if (buddy.kind == Kind::Me)
        return {"buddy_profile"};
    return {"buddy_profile", "buddy_remove",
            buddy.state == BuddyData::State::Occupied ? "buddy_spectate$" : "buddy_battle"};
}

void shareInvitation() {
    const std::string link = Localizations::instance().get("buddy_invite_url", {player().invitationCode});
    NativeAbilities::instance().shareText(loc("invite_friend"), loc("invite_friend_message") + "\n" + link);
}

} // namespace

void BuddiesSegment::setUp() {
    Segment::setUp();
    for (const auto notice : {ServerEvent::BUDDY_ADD, ServerEvent::BUDDY_REMOVE, ServerEvent::BUDDY_VARIABLES_UPDATE,
                              ServerEvent::BUDDY_ONLINE_STATE_UPDATE})
        connection().on(notice, this, &BuddiesSegment::sfs_buddyChangeHandler);
    connection().onResponse(*this, SFSCommands::BUDDY_BATTLE,
                            [this](const ServerObject& record) { sfs_buddyBattleHandler(record); });
}

void BuddiesSegment::init() {
    if (initializeCompleted)
        return;
    Segment::init();

    rows_ = make<ListCollection<BuddyData>>();
    for (const auto& buddy : connection().buddyList())
        rows_->add(BuddyData::from(*buddy));
    // These two go in last and in this order; inserting a new buddy counts on exactly
    // `NUM_FIXED_ROWS` rows after the buddies.
    rows_->add({.kind = Kind::Me, .id = player().id, .nickName = player().nickName, .point = player().get_point()});
    rows_->add({.kind = Kind::Invite});

    list_ = add<FastList>(Anchor::fill());
    list_->setLayout<VerticalLayout>({.gap = 12, .padding = Insets::all(24), .hAlign = HAlign::Justify});
    list_->setRenderer<BuddyItemRenderer>();
    list_->setItems(rows_);
    list_->on(BuddyItemRenderer::FOCUS_IN, this, &BuddiesSegment::list_focusInHandler);
    // Applies a lock that came in before the list was there.
    list_->setEnabled(enabled_);

    initializeCompleted = true;
    showTutorial();
}

void BuddiesSegment::showTutorial() {
    constexpr std::size_t enoughBuddies = 3;
    constexpr int everyNthSession = 5;
    // With 2 buddies the lesson comes in session 10 but not in session 11; with 3 it does not come
    // at all.
    if (connection().buddyList().size() >= enoughBuddies || game().sessionsCount % everyNthSession != 0)
        return;
    const std::string message =
        loc("tutor_buddy_0", {core::Lobby::buddyInviterReward, core::Lobby::buddyInviteeReward});
    tutorials().show(
        {.name = "buddy_tutorial", .tasks = {{.message = message, .startAfter = 1s, .skipableAfter = 1s}}});
}

int BuddiesSegment::rowOf(int buddyId) const {
    // The kind is compared too, because the player's own row also carries a player id.
    return rows_->indexWhere([=](const BuddyData& row) { return row.kind == Kind::Buddy && row.id == buddyId; });
}

void BuddiesSegment::renumberFrom(int row) {
    for (; row < rows_->size(); ++row)
        rows_->updateAt(row);
}

void BuddiesSegment::sfs_buddyChangeHandler(const ServerEvent& event) {
    // The list, once built, starts from the buddy list as it then stands.
    if (!rows_)
        return;
    // With 4 buddies there are 6 rows, so a new buddy goes in at 6 - 2 = 4 and rows 4 to 6 are
    // renumbered. A `BUDDY_ADD` for a buddy already listed replaces the row instead of doubling
    // it, and other news of an unlisted player is dropped.
    const BuddyData buddy = BuddyData::from(*event.buddy);
    if (const int row = rowOf(buddy.id); row < 0) {
        if (event.type() != ServerEvent::BUDDY_ADD)
            return;
        const int end = rows_->size() - NUM_FIXED_ROWS;
        rows_->insert(end, buddy);
        renumberFrom(end);
    } else if (event.type() == ServerEvent::BUDDY_REMOVE) {
        rows_->removeAt(row);
        renumberFrom(row);
    } else {
        // No row moves here, so nothing needs a new number.
        rows_->set(row, buddy);
    }
}

void BuddiesSegment::sfs_buddyBattleHandler(const ServerObject& record) {
    const bool waiting = record.getInt("bs") == FriendlyBattleFlow::ASKED;
    // A request locks the page only if "s" is this player's id, while a record with another state
    // releases it whoever it names. The second test drops records that change nothing, so "ready"
    // is bubbled once per change: two requests in a row lock once.
    if ((waiting && record.getInt("s") != player().id) || enabled_ == !waiting)
        return;
    enabled_ = !waiting;
    if (list_)
        list_->setEnabled(enabled_);
    bubble(Event::READY, enabled_);
}

void BuddiesSegment::list_focusInHandler(const Event& event) {
    const BuddyItemRenderer& row = *event.data<BuddyItemRenderer*>();
    const BuddyData& buddy = row.item<BuddyData>();
    if (buddy.kind == Kind::Invite)
        return shareInvitation();
    // The buddy is captured by value, because its row may be replaced or removed while the menu is
    // open.
    showRowMenu(row, optionsOf(buddy), boundsOnStage())->on(Event::SELECT, this, [this, buddy](const Event& choice) {
        chooseOption(buddy, choice.data<std::string>());
    });
}

void BuddiesSegment::chooseOption(const BuddyData& buddy, const std::string& option) {
    const std::string loginName = std::to_string(buddy.id);
    // The last branch stands for watching, the one option left, and starts only if the buddy can
    // be watched.
    if (option == "buddy_profile")
        navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = buddy.id, .name = buddy.nickName}));
    else if (option == "buddy_remove")
        confirmRemoval(buddy.id);
    else if (option == "buddy_battle")
        navigator().invokeBuddyBattle(buddy.id);
    else if (buddy.isWatchable)
        navigator().runBattle(
            0, {.cancelable = false, .spectatedUser = loginName, .friendlyMode = FriendlyBattleFlow::BUDDY_MODE});
}

void BuddiesSegment::confirmRemoval(int buddyId) {
    const auto popup = make<SurePopup>("buddy_remove_confirm");
    popup->on(Event::SELECT, this, [this, buddyId] {
        connection().request(*this, SFSCommands::BUDDY_REMOVE, {{"buddyId", std::to_string(buddyId)}},
                             [](const ServerObject& reply) {
                                 // The reply just picks the message to log; the row goes when the
                                 // server's `BUDDY_REMOVE` event arrives.
                                 const bool done = reply.getInt("response") == core::MessageTypes::RESPONSE_SUCCEED;
                                 navigator().addLog(loc(done ? "buddy_remove_message" : "buddy_remove_failed"));
                             });
    });
    navigator().addPopup(popup);
}

} // namespace client
