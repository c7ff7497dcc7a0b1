#pragma once

#include <string_view>

/// What the `LoadingManager` dispatches. The login reply, where it is the data, is a `platform::ServerObject`.
namespace client::LoadingEvent {

/// Data: how far the load has come, a `double` from 0 to 1.
inline constexpr std::string_view PROGRESS = "progress";
inline constexpr std::string_view NETWORK_ERROR = "networkError";
/// Data: the server's code, an `int`.
inline constexpr std::string_view LOGIN_ERROR = "loginError";
inline constexpr std::string_view FORCE_UPDATE = "forceUpdate";
/// The load waits for `loadCore`.
inline constexpr std::string_view NOTICE_UPDATE = "noticeUpdate";
/// Data of these three: the login reply.
inline constexpr std::string_view UNDER_MAINTENANCE = "underMaintenance";
inline constexpr std::string_view LOGIN_USER_EXISTS = "loginUserExists";
inline constexpr std::string_view LOGIN_USER_BANNED = "loginUserBanned";
inline constexpr std::string_view CORE_LOADING_ERROR = "coreLoadingError";
inline constexpr std::string_view LOADED = "loaded";
inline constexpr std::string_view CONNECTION_LOST = "connectionLost";
/// Dispatched on the manager by whoever has stored another account; the splash screen then replays the load.
inline constexpr std::string_view FORCE_RELOAD = "forceReload";

} // namespace client::LoadingEvent
