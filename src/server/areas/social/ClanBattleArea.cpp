/*
 * Keeps a friendly battle request in two places that must agree: a chat row that the clan sees,
 * and an entry in memory that says the request can still be taken. One kind of message carries all
 * three actions, which message tells apart. Accepting moves the row's id from offers_ to rows_,
 * where the end of the battle finds it. Leaving the clan's room, logging out or starting a battle
 * withdraws an offer.
 */
#include "server/areas/social/ClanBattleArea.h"

#include "server/Server.h"
#include "server/areas/social/ChatArea.h"
#include "server/battle/BattleArea.h"

namespace server {

using namespace MessageTypes;

namespace {

constexpr int CLAN_FRIENDLY_MODE = 1;

/// The "st" of a row.
constexpr int REQUESTED = 0;
constexpr int RUNNING = 1;
constexpr int ENDED = 2;
// A row goes from REQUESTED to RUNNING to ENDED, or from REQUESTED to this, and is then removed.
constexpr int WITHDRAWN = 3;

} // namespace

ClanBattleArea::ClanBattleArea(Server& server)
    : Area(server), chat_(server.area<ChatArea>()), battles_(server.area<BattleArea>()) {
    // Neither a request nor a battle outlives the server.
    database().run("DELETE FROM chat_messages WHERE state = ?", {REQUESTED});
    database().run("UPDATE chat_messages SET state = ? WHERE state = ?", {ENDED, RUNNING});

    chat_.handleKind(M30_FRIENDLY_BATTLE, std::bind_front(&ClanBattleArea::message, this));
    chat_.onClanRoomLeft(std::bind_front(&ClanBattleArea::withdraw, this));
}

void ClanBattleArea::onLogout(int playerId) {
    withdraw(playerId);
}

void ClanBattleArea::message(const Request& request, int clanId) {
    require(clanId != Chats::PUBLIC, "battles are for clans");
    // The client knows its own battles by the nickname, and only a guest's is not unique.
    require(request.player().nickName != core::LoginData::GUEST_NAME, "the player has no name");
    require(request.integer("st") == REQUESTED, "only a request can be made, taken or withdrawn");
    if (!request.has("bid"))
        return offer(request, clanId);

    const std::optional<ServerObject> row = chat_.chats().find(request.integer("bid"));
    const auto waiting = row ? offers_.find(row->getInt("i")) : offers_.end();
    // The offer must still belong to this very row: a player whose battle of row 7 is over and who
    // now waits with row 9 cannot be taken through 7. Without a row, waiting is the end, so the
    // row is not touched.
    require(waiting != offers_.end() && waiting->second.rowId == row->getInt("id") && row->getInt("channel") == clanId,
            "no such request", RESPONSE_NOT_FOUND);
    if (waiting->first == request.playerId())
        withdraw(request.playerId());
    else
        accept(request, *row);
}

void ClanBattleArea::offer(const Request& request, int clanId) {
    const int playerId = request.playerId();
    require(!offers_.contains(playerId) && !battles_.isBusy(playerId), "waiting or fighting already",
            RESPONSE_ALREADY_SENT);
    const ServerObject row = chat_.post(clanId, M30_FRIENDLY_BATTLE, playerId, {{"st", REQUESTED}});
    offers_[playerId] = {.rowId = row.getInt("id"), .challengeIndex = request.flag("bt") ? 1 : 0};
}

void ClanBattleArea::accept(const Request& request, ServerObject row) {
    const int hostId = row.getInt("i");
    require(!battles_.isBusy(hostId) && !battles_.isBusy(request.playerId()), "a player is busy", RESPONSE_MUST_WAIT);

    // Taken first, because the start of a battle withdraws its players' offers.
    const Offer taken = offers_.extract(hostId).mapped();
    const int battleId = battles_.startFriendly(hostId, request.playerId(), CLAN_FRIENDLY_MODE, taken.challengeIndex);
    rows_[battleId] = taken.rowId;
    chat_.repost(row.putAll(
        {{"st", RUNNING}, {"s", accounts().nameOf(hostId)}, {"o", request.player().nickName}, {"u", now()}}));
}

// Does nothing for a player without an offer, so several events may call it for the same player.
void ClanBattleArea::withdraw(int playerId) {
    const auto offer = offers_.extract(playerId);
    if (auto row = offer ? chat_.chats().find(offer.mapped().rowId) : std::nullopt) {
        chat_.repost(row->put("st", WITHDRAWN));
        chat_.chats().remove(row->getInt("id"));
    }
}

// The guest may have had an offer of their own, which goes here. The host's was taken out by
// accept, so its row is not marked as withdrawn.
void ClanBattleArea::onBattleStarted(int, const std::vector<int>& playerIds) {
    for (const int playerId : playerIds)
        withdraw(playerId);
}

void ClanBattleArea::onBattleEnded(int battleId, const std::vector<int>&) {
    // Battles that did not begin as an offer have no entry here and change nothing.
    const auto rowId = rows_.extract(battleId);
    if (auto row = rowId ? chat_.chats().find(rowId.mapped()) : std::nullopt)
        chat_.repost(row->put("st", ENDED).put("u", now()));
}

} // namespace server
