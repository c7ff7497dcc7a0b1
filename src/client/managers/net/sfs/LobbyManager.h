#pragma once

#include "client/models/vo/ChatMessage.h"
#include "client/models/vo/LobbyData.h"
#include "platform/net/Room.h"
#include "platform/toolkit/ListCollection.h"

namespace platform {
class ServerEvent;
}

namespace client {

/// Follows one chat room: that of the player's clan, whichever it is at the time, or the public one. It sends
/// - "ready" when the room's data has come, and again with every change of the clan;
/// - "update" after each message;
/// - "error" with the server's reply, a `ServerObject`, when a message of the player's own is refused;
/// - "close" when the server puts the player out of the public room;
/// - "open" with a name, a `std::string`, when that player asks for a friendly battle;
/// - "triggered" with the `ChatMessage` when a friendly battle of the player's own starts.
class LobbyManager final : public base::EventDispatcher {
public:
    explicit LobbyManager(bool isPublic = false) : isPublic(isPublic) {}

    /// Attaches to the clan room that the player is in now, or forgets the clan. The server's notices do this too.
    void initialize();
    void requestData(bool broadcast = false, bool skipMessages = false);
    /// A player who is refused the room gets "ready" without a `lobby`. The reply replaces the login's "ban".
    void joinToPublic(const std::string& imei);
    /// Leaves the clan without waiting for the server.
    void leave();

    /// The rows since the player last looked at a chat, less one.
    int numUnreads() const;
    const LobbyMember* findUser(int userId) const;
    /// Of the player's own battle request that still waits; -1 without one.
    int getMyRequestBattleIndex() const;
    int getMyRequestBattleId() const;

    const bool isPublic;
    /// Whether a room's data has ever come.
    bool isReady = false;
    base::Ref<platform::Room> lobby;
    int id = 0;
    int point = 0;
    int emblem = 0;
    int activeness = 0;
    std::vector<LobbyMember> members;
    /// Oldest first.
    const base::Ref<platform::ListCollection<ChatMessage>> messages =
        base::make<platform::ListCollection<ChatMessage>>();

private:
    void setUp() override;
    void attach(base::Ref<platform::Room> room);
    void sfs_userExitRoomHandler();
    void sfs_extensionResponseHandler(const platform::ServerEvent& event);
    void readInfo(const platform::ServerObject& info);
    void readPublicRoom(const platform::ServerObject& ban);
    /// Whether the player gets to see a stored message.
    bool isLegal(const ChatMessage& message) const;
    bool isOfficer() const;

    void merge(ChatMessage message);
    void mergeText(ChatMessage message);
    void mergeBattle(const ChatMessage& message);
    void mergeConfirm(ChatMessage message);

    /// Until the room's stored messages are there, pushed ones would come twice.
    bool hasHistory_ = false;
};

} // namespace client
