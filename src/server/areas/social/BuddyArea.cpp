/*
 * Stores friendships and tells online players how their buddies are doing. Logins, logouts,
 * account changes and battles all lead to `showToBuddies`, which builds the player's presence and
 * sends it only if it differs from the one in `shown_`. The presence is put together from the
 * account's row, the open sessions and `battles_`, so a handler must update `battles_` before it
 * shows anything. A new friendship bypasses that comparison, because each side has yet to see the
 * other.
 */
#include "server/areas/social/BuddyArea.h"

#include "base/Text.h"
#include "server/Server.h"
#include "server/store/Secrets.h"

#include <utility>

namespace server {

using namespace MessageTypes;
using core::ResourceType::R4_CURRENCY_HARD;
using platform::FrameKind;

namespace {

constexpr int MAX_BUDDIES = 100;
constexpr int MAX_CODE_LENGTH = 64;
constexpr int ALREADY_BUDDIES = -2;

} // namespace

BuddyArea::BuddyArea(Server& server) : Area(server) {
    // A friendship is two rows, one for each side.
    database().define(R"(
        CREATE TABLE IF NOT EXISTS buddies (
            account_id INTEGER NOT NULL REFERENCES accounts,
            buddy_id INTEGER NOT NULL REFERENCES accounts,
            UNIQUE (account_id, buddy_id));
        CREATE TABLE IF NOT EXISTS invitation_rewards (
            account_id INTEGER PRIMARY KEY REFERENCES accounts,
            device_key TEXT NOT NULL UNIQUE))");
    handle(SFSCommands::BUDDY_ADD, &BuddyArea::add);
    handle(SFSCommands::BUDDY_REMOVE, &BuddyArea::remove);
}

// One direction is enough to ask for, since both rows are written and deleted together.
bool BuddyArea::areBuddies(int a, int b) const {
    return database().row("SELECT buddy_id FROM buddies WHERE account_id = ? AND buddy_id = ?", {a, b}).has_value();
}

std::vector<int> BuddyArea::buddiesOf(int playerId) const {
    return database().ints("SELECT buddy_id FROM buddies WHERE account_id = ? ORDER BY rowid", {playerId});
}

ServerObject BuddyArea::add(const Request& request) {
    const std::string code = base::toLower(request.text("invitationCode", 0, MAX_CODE_LENGTH));
    const int inviterId = database().value("SELECT id FROM accounts WHERE invitation_code = ?", {code}).asInt();
    const core::Player& invitee = request.player();
    core::Player& inviter = accounts().get(inviterId).player();
    require(inviterId != invitee.id, "the player's own code");
    // This is answered and not refused, so that the reply can still carry the inviter's name.
    if (areBuddies(inviterId, invitee.id))
        return response(ALREADY_BUDDIES).put("inviter", inviter.nickName);
    // Both lists grow by one, so the longer one decides: with 100 buddies on one side and 3 on the
    // other, the request is refused.
    require(std::max(buddiesOf(inviterId).size(), buddiesOf(invitee.id).size()) < MAX_BUDDIES, "a buddy list is full",
            RESPONSE_NOT_ENOUGH_REQS);

    // The numbered parameters are used twice: inviter 7 and invitee 9 give the rows (7, 9) and (9,
    // 7). As a single statement it cannot leave half a friendship.
    database().run("INSERT INTO buddies (account_id, buddy_id) VALUES (?1, ?2), (?2, ?1)", {inviterId, invitee.id});
    // `showToBuddies` would send nothing here if the presence itself had not changed, so each side
    // is shown to the other directly.
    show(inviterId, invitee.id);
    show(invitee.id, inviterId);

    ServerObject reply = response(RESPONSE_SUCCEED).put("inviter", inviter.nickName);
    // The friendship stands whether or not it pays. Either both sides are paid or neither is, and
    // the reply names only the invitee's share.
    if (claimReward(request)) {
        inviter.addResource(R4_CURRENCY_HARD, core::Lobby::buddyInviterReward);
        request.player().addResource(R4_CURRENCY_HARD, core::Lobby::buddyInviteeReward);
        reply.put("rewardType", R4_CURRENCY_HARD).put("rewardCount", core::Lobby::buddyInviteeReward);
    }
    return reply;
}

/// An invitation pays once for each device and each account. What the device said at the login counts for more than
/// what it says now.
bool BuddyArea::claimReward(const Request& request) {
    std::string device = accounts().lastDeviceOf(request.playerId());
    if (device.empty())
        device = digestOf(request.params().getText("udid"));
    // Checks and claims in one step. The insert is ignored if either the account or the device
    // already has a row, and then no row is counted and the result is false. Only the invitee is
    // recorded, so an inviter can be paid again for another invitee.
    return database().run("INSERT OR IGNORE INTO invitation_rewards (account_id, device_key) VALUES (?, ?)",
                          {request.playerId(), device}) > 0;
}

ServerObject BuddyArea::remove(const Request& request) {
    const int playerId = request.playerId();
    // The id comes as text. What cannot be parsed becomes 0 and then has to pass the same buddy
    // check.
    const int buddyId = base::parseInt(request.params().getText("buddyId")).value_or(0);
    require(areBuddies(playerId, buddyId), "no such buddy", RESPONSE_NOT_FOUND);

    database().run("DELETE FROM buddies WHERE (account_id, buddy_id) IN (VALUES (?1, ?2), (?2, ?1))",
                   {playerId, buddyId});
    // Each side is told the other's id, and a side without a session is skipped.
    for (const auto& [told, gone] : {std::pair(playerId, buddyId), std::pair(buddyId, playerId)})
        if (Session* session = server().sessions().find(told))
            session->send({FrameKind::BuddyRemoved, {{"id", gone}}});
    return response(RESPONSE_SUCCEED);
}

ServerObject BuddyArea::presenceOf(int playerId) const {
    // `value()` throws if there is no row, so the id must belong to an existing account.
    const ServerObject account = database().row("SELECT name, points FROM accounts WHERE id = ?", {playerId}).value();
    const bool online = server().sessions().isOnline(playerId);
    ServerObject variables{{"$__BV_NICKNAME__", account.get("name")},
                           {"$__BV_STATE__", online ? "Available" : "Away"},
                           {"$point", account.get("points")}};
    // A battle counts only while the player is online. "Occupied" then takes the place of
    // "Available", and "br" carries the battle's id.
    if (const auto battle = battles_.find(playerId); online && battle != battles_.end())
        variables.put("$__BV_STATE__", "Occupied").put("br", battle->second);
    return {{"id", playerId}, {"online", online}, {"variables", variables}};
}

// Sends regardless of what was shown before, and does nothing if the receiver has no session.
void BuddyArea::show(int playerId, int toId) {
    if (Session* session = server().sessions().find(toId))
        session->send({FrameKind::BuddyChanged, presenceOf(playerId)});
}

void BuddyArea::showToBuddies(int playerId) {
    const std::vector<int> buddies = buddiesOf(playerId);
    if (buddies.empty()) {
        // Nobody has been told anything, so the entry goes, and the first buddy gained later is
        // not measured against an old one.
        shown_.erase(playerId);
        return;
    }
    const ServerObject presence = presenceOf(playerId);
    // `exchange` stores the new presence and returns the old one. For a player without an entry
    // the old one is an empty object, which differs from any presence, so the first is sent. A
    // change to the account that touches neither name nor points sends nothing.
    if (std::exchange(shown_[playerId], presence) != presence)
        for (const int buddyId : buddies)
            show(playerId, buddyId);
}

void BuddyArea::onLogin(Session&, Account& account, ServerObject&) {
    for (const int buddyId : buddiesOf(account.id()))
        show(buddyId, account.id());
    showToBuddies(account.id());
}

void BuddyArea::onLogout(int playerId) {
    // The entry is erased last, since showing the player would put it back. `battles_` is left
    // alone, so a player who returns during a battle is shown as occupied again.
    showToBuddies(playerId);
    shown_.erase(playerId);
}

void BuddyArea::onAccountChanged(Account& account) {
    showToBuddies(account.id());
}

void BuddyArea::onBattleStarted(int battleId, const std::vector<int>& playerIds) {
    for (const int playerId : playerIds) {
        battles_[playerId] = battleId;
        showToBuddies(playerId);
    }
}

void BuddyArea::onBattleEnded(int, const std::vector<int>& playerIds) {
    for (const int playerId : playerIds) {
        battles_.erase(playerId);
        showToBuddies(playerId);
    }
}

} // namespace server
