#pragma once

#include <string_view>

/// What `NativeAbilities` dispatches. Unless said otherwise, the data is the extension's text, a `std::string`.
namespace client::AndroidEvent {

inline constexpr std::string_view CALL_STATE_CHANGED = "callStateChanged";
inline constexpr std::string_view LOCAL_NOTIFICATION_RECEIVED = "LocalNotificationReceived";
/// The text names the permission that was answered.
inline constexpr std::string_view PERMISSION_REQUEST = "permissionRequest";
/// These two have no data.
inline constexpr std::string_view SMS_SENT = "smsSent";
inline constexpr std::string_view SMS_DELIVERED = "smsDelivered";
/// The system is not Android; the data is `NativeAbilities::ERROR`.
inline constexpr std::string_view ERROR = "androidError";

} // namespace client::AndroidEvent
