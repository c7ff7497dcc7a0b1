/*
 * Keeps a local copy of a chat room in step with the server. A change of room goes through
 * attach(), which empties the rows; readInfo() then fills in the clan's data and rows, or
 * readPublicRoom() those of the public room, and later messages go one by one through merge().
 * hasHistory_ divides the two stages: pushed messages are dropped until the stored rows are in.
 * The clan side finds its room by itself, while the public side waits for joinToPublic().
 */
#include "client/managers/net/sfs/LobbyManager.h"

#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"
#include "client/models/vo/UserData.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"

#include <algorithm>

namespace client {

using namespace core::MessageTypes;

void LobbyManager::setUp() {
    connection().on(ServerEvent::EXTENSION_RESPONSE, this, &LobbyManager::sfs_extensionResponseHandler);
    // Officers take players in and throw them out at any time.
    connection().on(ServerEvent::ROOM_JOIN, this, &LobbyManager::initialize);
    connection().on(ServerEvent::USER_EXIT_ROOM, this, &LobbyManager::sfs_userExitRoomHandler);
    // The clan room may have been joined before these listeners existed, so its current state is
    // read once by hand.
    initialize();
}

// Runs on room events that may concern some other room; the comparison then finds the same lobby
// and keeps the rows. Without a clan before and after, null equals null and nothing happens
// either.
void LobbyManager::initialize() {
    if (isPublic || lobby == connection().getLobby())
        return;
    attach(connection().getLobby());
    if (lobby)
        requestData();
}

void LobbyManager::attach(Ref<Room> room) {
    // The clan's summary and members stay until the new room's data replaces them.
    lobby = std::move(room);
    messages->clear();
    hasHistory_ = false;
}

void LobbyManager::requestData(bool broadcast, bool skipMessages) {
    if (!lobby)
        return;
    ServerObject params{{"id", lobby->id}};
    if (broadcast)
        params.put("broadcast", true);
    if (skipMessages)
        params.put("nomsg", true);
    connection().sendExtensionRequest(SFSCommands::LOBBY_INFO, std::move(params), lobby.get());
}

void LobbyManager::joinToPublic(const std::string& imei) {
    connection().request(*this, SFSCommands::LOBBY_PUBLIC, {{"imei", imei}},
                         [this](const ServerObject& ban) { readPublicRoom(ban); });
}

void LobbyManager::leave() {
    connection().sendExtensionRequest(SFSCommands::LOBBY_LEAVE);
    // The room has to leave the connection's list first: otherwise getLobby() would still find it,
    // and initialize() would see no change.
    if (lobby)
        connection().forgetRoom(lobby->id);
    initialize();
}

// Three newer rows give 2, one gives 0, and none gives 0 rather than -1.
int LobbyManager::numUnreads() const {
    int newer = 0;
    for (const ChatMessage& message : *messages)
        newer += message.time > UserData::instance().lastLobbeyMessageTime;
    return std::max(0, newer - 1);
}

// The pointer leads into members and is good only until the next readInfo() replaces them. Null
// means that the user is not in the clan's list.
const LobbyMember* LobbyManager::findUser(int userId) const {
    const auto member = std::ranges::find(members, userId, &LobbyMember::id);
    return member == members.end() ? nullptr : &*member;
}

int LobbyManager::getMyRequestBattleIndex() const {
    return messages->indexWhere([](const ChatMessage& row) {
        return row.kind == M30_FRIENDLY_BATTLE && row.senderId == player().id &&
               row.battleState == ChatMessage::REQUESTED;
    });
}

// Unlike the index, which shifts when an earlier row is removed, the battle's id stays good as the
// list changes.
int LobbyManager::getMyRequestBattleId() const {
    const int index = getMyRequestBattleIndex();
    return index < 0 ? -1 : messages->at(index).battleId;
}

void LobbyManager::sfs_userExitRoomHandler() {
    if (!isPublic)
        return initialize();
    // The event may be about somebody else's exit. The player is out only when the public room is
    // gone from the connection's own list.
    if (!lobby || connection().getLobby(true))
        return;
    attach(nullptr);
    isReady = false;
    dispatch(Event::CLOSE);
}

void LobbyManager::sfs_extensionResponseHandler(const ServerEvent& event) {
    // The clan's and the public manager can share one connection, so events of other rooms are
    // passed over here.
    if (!lobby || event.room != lobby)
        return;
    if (event.cmd == SFSCommands::LOBBY_INFO) {
        readInfo(event.params);
    } else if (event.cmd == SFSCommands::LOBBY_PUBLIC_MESSAGE && hasHistory_) {
        // A refusal adds no row, but UPDATE still follows the ERROR.
        if (event.params.containsKey("response"))
            dispatch(Event::ERROR, event.params);
        else
            merge(ChatMessage(event.params));
        dispatch(Event::UPDATE);
    }
}

void LobbyManager::readInfo(const ServerObject& info) {
    id = info.getInt("id");
    point = info.getInt("sum");
    emblem = info.getInt("pic");
    activeness = info.getInt("act");
    // Must be read before the messages, since isLegal() looks the player up in this list.
    members = LobbyMember::listOf(info.getArray("all"));
    // A reply without messages renews the members and figures but keeps the rows, and hasHistory_
    // as it was.
    if (info.containsKey("messages")) {
        std::vector<ChatMessage> rows;
        for (const ServerObject& record : info.getArray("messages").objects())
            if (ChatMessage message(record); isLegal(message))
                rows.push_back(std::move(message));
        messages->assign(std::move(rows));
        hasHistory_ = true;
    }
    isReady = true;
    dispatch(Event::READY);
}

void LobbyManager::readPublicRoom(const ServerObject& ban) {
    appModel().loadingManager->serverData.put("ban", ban);
    const Ref<Room> room = connection().getLobby(true);
    // Still in the same room: the rows stay and READY is not sent. A refusal gives a null room,
    // which passes this test and reaches READY below.
    if (room && room == lobby)
        return;
    attach(room);
    if (room) {
        // The public room carries its stored rows in its own variables, so no LOBBY_INFO request
        // is needed, and they are taken without isLegal().
        const std::vector<ServerObject> records = room->variables.getArray("msg").objects();
        messages->assign(std::vector<ChatMessage>(records.begin(), records.end()));
        hasHistory_ = isReady = true;
    }
    dispatch(Event::READY);
}

// Someone missing from the member list sees stored rows only as an admin. For members, battles
// past ENDED are left out, just as mergeBattle() removes them, and a confirmation shows only to
// officers while unanswered.
bool LobbyManager::isLegal(const ChatMessage& message) const {
    if (!findUser(player().id))
        return player().admin;
    if (message.kind == M30_FRIENDLY_BATTLE)
        return message.battleState <= ChatMessage::ENDED;
    return !isConfirm(message.kind) || (isOfficer() && !message.answered);
}

bool LobbyManager::isOfficer() const {
    const LobbyMember* me = findUser(player().id);
    return me && me->permission > 0;
}

// Sorts a pushed message by kind; one of a kind not named here is dropped.
void LobbyManager::merge(ChatMessage message) {
    if (message.kind == M0_TEXT)
        mergeText(std::move(message));
    else if (message.kind == M30_FRIENDLY_BATTLE)
        mergeBattle(message);
    else if (isConfirm(message.kind))
        mergeConfirm(std::move(message));
    else if (isComment(message.kind) || isEmote(message.kind))
        messages->add(std::move(message));
}

void LobbyManager::mergeText(ChatMessage message) {
    // The server joins one sender's texts, and sends the whole row each time.
    const int last = messages->size() - 1;
    // Only the last row is compared. Texts from senders 7, 7, 8 and 7 leave three rows: the second
    // replaces the first, the fourth starts anew.
    if (last >= 0 && messages->at(last).kind == M0_TEXT && messages->at(last).senderId == message.senderId)
        messages->set(last, std::move(message));
    else
        messages->add(std::move(message));
}

void LobbyManager::mergeBattle(const ChatMessage& message) {
    const int index = messages->indexWhere(
        [&](const ChatMessage& row) { return row.kind == M30_FRIENDLY_BATTLE && row.battleId == message.battleId; });
    // The first message about a battle becomes its row; later ones with the same battleId change
    // that row.
    if (index < 0) {
        messages->add(message);
        return dispatch(Event::OPEN, message.sender);
    }
    if (message.battleState > ChatMessage::ENDED)
        return messages->removeAt(index);

    ChatMessage& row = messages->at(index);
    // Only the state, time and opponent are copied, so the row keeps the sender who asked. An
    // empty opponent does not wipe a name already known.
    row.battleState = message.battleState;
    row.time = message.time;
    if (!message.other.empty())
        row.other = message.other;
    // The row was changed in place, which the list cannot notice by itself.
    messages->updateAt(index);

    const std::string& me = player().nickName;
    // Either side of the battle counts as the player's own, matched by nickname.
    if (message.battleState == ChatMessage::RUNNING && (message.sender == me || message.other == me))
        dispatch(Event::TRIGGERED, message);
}

void LobbyManager::mergeConfirm(ChatMessage message) {
    // Removes the newest confirmation about the same otherId, so a repeated one replaces its row
    // instead of standing beside it.
    for (int index = messages->size() - 1; index >= 0; --index) {
        if (const ChatMessage& row = messages->at(index); isConfirm(row.kind) && row.otherId == message.otherId) {
            messages->removeAt(index);
            break;
        }
    }
    // For an officer, an answered confirmation only takes the open row away. An admin gets the
    // answered one in its place.
    if ((!message.answered && isOfficer()) || player().admin)
        messages->add(std::move(message));
}

} // namespace client
