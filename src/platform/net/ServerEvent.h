#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "platform/net/Buddy.h"
#include "platform/net/Room.h"

namespace platform {

/// What a `GameServerClient` reports. Each type fills the fields named beside it.
class ServerEvent : public base::Event {
public:
    static constexpr std::string_view CONFIG_LOAD_SUCCESS = "configLoadSuccess";
    static constexpr std::string_view CONFIG_LOAD_FAILURE = "configLoadFailure";
    /// An attempt to connect ends in one of these two: the second when the socket failed and no tunnel may be tried.
    static constexpr std::string_view CONNECTION = "connection";          ///< success, reason
    static constexpr std::string_view SOCKET_ERROR = "socketError";       ///< reason
    static constexpr std::string_view CONNECTION_LOST = "connectionLost"; ///< reason
    static constexpr std::string_view LOGIN = "login";                    ///< params: the login reply
    static constexpr std::string_view LOGIN_ERROR = "loginError";         ///< errorCode, errorMessage
    static constexpr std::string_view LOGOUT = "logout";
    static constexpr std::string_view EXTENSION_RESPONSE = "extensionResponse";      ///< cmd, params, room or null
    static constexpr std::string_view ROOM_JOIN = "roomJoin";                        ///< room
    static constexpr std::string_view USER_ENTER_ROOM = "userEnterRoom";             ///< room
    static constexpr std::string_view USER_EXIT_ROOM = "userExitRoom";               ///< room; also for the own leaving
    static constexpr std::string_view ROOM_VARIABLES_UPDATE = "roomVariablesUpdate"; ///< room, params: what changed
    static constexpr std::string_view BUDDY_ADD = "buddyAdd";                        ///< buddy
    static constexpr std::string_view BUDDY_REMOVE = "buddyRemove";                  ///< buddy
    static constexpr std::string_view BUDDY_VARIABLES_UPDATE = "buddyVariablesUpdate";      ///< buddy
    static constexpr std::string_view BUDDY_ONLINE_STATE_UPDATE = "buddyOnlineStateUpdate"; ///< buddy

    explicit ServerEvent(std::string_view type) : Event(type) {}

    std::string cmd;
    ServerObject params;
    base::Ref<Room> room;
    base::Ref<Buddy> buddy;
    bool success = false;
    std::string reason;
    int errorCode = 0;
    std::string errorMessage;
};

} // namespace platform
