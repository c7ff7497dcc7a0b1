#include "client/extensions/NativeAbilities.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "client/models/AppModel.h"

namespace client {
namespace {

using namespace std::string_literals;

constexpr int INTENT_SHARE = 0;
constexpr int INTENT_LAUNCH = 1;
constexpr int INTENT_ACTION = 2;
/// In place of an id: schedule a new entry.
constexpr int NEW = -2;

template <class T>
std::optional<T> as(platform::ExtensionContext::Value answer) {
    T* value = std::get_if<T>(&answer);
    return value ? std::optional(std::move(*value)) : std::nullopt;
}

} // namespace

NativeAbilities::NativeAbilities() {
    const auto found = services().extensions.find(EXTENSION_ID);
    if (found == services().extensions.end())
        throw std::runtime_error("Android native extension is not supported on this platform.");
    context_ = found->second;
    context_->on(Context::STATUS, this, &NativeAbilities::context_statusHandler);
}

NativeAbilities::Context::Value NativeAbilities::call(std::string_view function, const Context::Arguments& arguments) {
    if (AppModel::platformOf(services().systemName) == AppModel::PLATFORM_ANDROID)
        return context_->call(function, arguments);
    dispatch(AndroidEvent::ERROR, ERROR);
    return {};
}

void NativeAbilities::context_statusHandler(base::Event& event) {
    const auto& [code, level] = event.data<Context::Status>();
    base::trace("Native status {}: {}", code, level);
    if (code == AndroidEvent::CALL_STATE_CHANGED || code == AndroidEvent::LOCAL_NOTIFICATION_RECEIVED)
        dispatch(code, level);
    else if (code == "requestPermissionsResult")
        dispatch(AndroidEvent::PERMISSION_REQUEST, level);
    else if (code == "smsEvent")
        dispatch(level);
}

std::string NativeAbilities::getTimezone() {
    return as<std::string>(call("timezone", {"getDefault"s})).value_or("Asia/Tehran");
}

std::optional<DeviceInfo> NativeAbilities::deviceInfo() {
    auto answer = as<Context::Record>(call("deviceInfo"));
    if (!answer)
        return std::nullopt;
    Context::Record& field = *answer;
    return DeviceInfo{field["model"], field["manufacturer"], field["device"], field["product"],
                      field["brand"], field["sdkVersion"],   field["id"],     field["imei"]};
}

std::optional<std::string> NativeAbilities::getMD5(const std::string& path) {
    return as<std::string>(call("md5", {path}));
}

bool NativeAbilities::requestPermission(const std::string& permission, int code) {
    return as<bool>(call("requestPermission", {permission, code})).value_or(false);
}

void NativeAbilities::shareText(const std::string& subject, const std::string& text) {
    call("runIntent", {INTENT_SHARE, subject, text});
}

void NativeAbilities::launchAPK(const std::string& packageName) {
    call("runIntent", {INTENT_LAUNCH, packageName});
}

void NativeAbilities::runIntent(const std::string& action, const std::string& url) {
    call("runIntent", {INTENT_ACTION, action, url});
}

int NativeAbilities::scheduleLocalNotification(const LocalNotification& notification) {
    const auto& [ticker, title, message, schedule, info, data, iconURL, soundURL] = notification;
    return as<int>(call("localNotification", {ticker, title, message, schedule.time, schedule.interval, info, data,
                                              schedule.clearPreviouses, NEW, iconURL, soundURL}))
        .value_or(-1);
}

void NativeAbilities::cancelLocalNotifications(int notificationID) {
    call("localNotification", {""s, ""s, ""s, 0.0, 0.0, ""s, ""s, false, notificationID});
}

int NativeAbilities::invokeAppScheme(const std::string& scheme, Schedule schedule) {
    return as<int>(call("invokeApp", {""s, scheme, schedule.time, schedule.interval, schedule.clearPreviouses, NEW}))
        .value_or(-1);
}

int NativeAbilities::invokeApp(const std::string& packageName, Schedule schedule) {
    return as<int>(
               call("invokeApp", {packageName, ""s, schedule.time, schedule.interval, schedule.clearPreviouses, NEW}))
        .value_or(-1);
}

void NativeAbilities::cancelInvokeApp(int scheduleID) {
    call("invokeApp", {""s, ""s, 0.0, 0.0, false, scheduleID});
}

bool NativeAbilities::checkInstalled(const std::string& packageName) {
    return as<bool>(call("installation", {packageName})).value_or(false);
}

void NativeAbilities::sendSMS(const std::string& phoneNumber, const std::string& message, bool isBinary) {
    call("sendSMS", {phoneNumber, message, isBinary});
}

std::optional<std::vector<CalendarEvent>> NativeAbilities::getCalendarEvents() {
    const auto lines = as<std::vector<std::string>>(call("getCalendarEvents"));
    if (!lines)
        return std::nullopt;
    std::vector<CalendarEvent> events;
    for (const std::string& line : *lines) {
        auto fields = base::split(line, "||");
        fields.resize(5);
        events.push_back({fields[0], fields[1], fields[2], base::parseReal(fields[3]).value_or(0),
                          base::parseReal(fields[4]).value_or(0)});
    }
    return events;
}

} // namespace client
