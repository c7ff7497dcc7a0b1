/*
 * Answers an app's calls to its native extension with what a desktop offers. `call` picks the
 * handler by the function's name, and the handlers read their arguments by position. Status
 * messages go through `report`, which leaves them to the scheduler, so a caller has its answer
 * before the status arrives. Pending notifications are timers kept by id in `notifications_`,
 * where a repeating one puts itself back after each showing and a cancellation finds it.
 */
#include "platform/device/DesktopExtension.h"

#include "base/Scheduler.h"
#include "base/Text.h"
#include "platform/runtime/Files.h"

#include <cstdlib>

#include <sys/utsname.h>

namespace platform {
namespace {

using Arguments = ExtensionContext::Arguments;

// The first argument of `runIntent`; other kinds do nothing there.
enum Intent { SHARE = 0, ACTION = 2 };
// Positions in the argument list, counting on from the values given: TIME is 3, INTERVAL 4, ID 8,
// ICON 9 and SOUND 10. Positions 0, 5 and 6 are not read.
enum NotificationArgument { TITLE = 1, MESSAGE, TIME, INTERVAL, CLEAR_PREVIOUS = 7, ID, ICON, SOUND };
// As the ID argument this asks for a new notification; any other value makes the same call a
// cancellation.
constexpr int NEW_ID = -2;
constexpr int ALL_IDS = -1;

// Both a missing argument and one of another type throw here, which keeps the promise made by
// `ExtensionContext::call`.
const std::string& text(const Arguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

base::Seconds fromMillis(double millis) {
    return base::Seconds(millis / 1000);
}

/// TZ and the link /etc/localtime may both name a zone by its file.
std::string zoneId(std::string_view name) {
    constexpr std::string_view FOLDER = "zoneinfo/";
    // The last match counts: "/usr/share/zoneinfo/Asia/Tehran" becomes "Asia/Tehran".
    if (const auto at = name.rfind(FOLDER); at != std::string_view::npos)
        name.remove_prefix(at + FOLDER.size());
    // TZ may begin with a colon, as in ":Asia/Tehran", which is not part of the id.
    return std::string(name.starts_with(':') ? name.substr(1) : name);
}

} // namespace

ExtensionContext::Value DesktopExtension::call(std::string_view function, const Arguments& arguments) {
    if (function == "timezone")
        return device_.timezone;
    if (function == "deviceInfo")
        return deviceInfo();
    if (function == "runIntent")
        return runIntent(arguments);
    if (function == "localNotification")
        return localNotification(arguments);
    if (function == "md5")
        return digests_.list(text(arguments, 0));
    if (function == "requestPermission") {
        report({"requestPermissionsResult", text(arguments, 0)});
        return true;
    }
    // An unknown function is no error: its answer is the empty value.
    return {};
}

ExtensionContext::Record DesktopExtension::deviceInfo() const {
    // Zeroed first, so the fields are empty strings if `uname` fails.
    utsname system{};
    ::uname(&system);
    return {{"id", device_.id},        {"imei", device_.id},          {"manufacturer", system.sysname},
            {"model", system.machine}, {"device", "desktop"},         {"product", "desktop"},
            {"brand", system.sysname}, {"sdkVersion", system.release}};
}

ExtensionContext::Value DesktopExtension::runIntent(const Arguments& arguments) {
    const int kind = std::get<int>(arguments.at(0));
    if (kind == SHARE) {
        desktop_.copyText(text(arguments, 2));
        report({"textCopied"});
    } else if (kind == ACTION) {
        desktop_.openLink(text(arguments, 2));
    }
    return {};
}

ExtensionContext::Value DesktopExtension::localNotification(const Arguments& arguments) {
    if (const int id = std::get<int>(arguments.at(ID)); id != NEW_ID) {
        cancelNotifications(id);
        return {};
    }
    // Must come before the new notification is scheduled, or that one would be cancelled too.
    if (std::get<bool>(arguments.at(CLEAR_PREVIOUS)))
        cancelNotifications(ALL_IDS);
    // TIME is a moment in Unix milliseconds, while the timer wants a delay: a TIME 5000 beyond
    // `now` gives 5 seconds. INTERVAL is already a duration.
    const auto now = static_cast<double>(base::Scheduler::current().clock().unixMillis());
    notifyAfter(++lastNotificationId_, fromMillis(std::get<double>(arguments.at(TIME)) - now),
                fromMillis(std::get<double>(arguments.at(INTERVAL))),
                {text(arguments, TITLE), text(arguments, MESSAGE), text(arguments, ICON), text(arguments, SOUND)});
    return lastNotificationId_;
}

void DesktopExtension::notifyAfter(int id, base::Seconds delay, base::Seconds interval,
                                   const Desktop::Notification& notification) {
    // The lambda copies the notification, since the caller's reference may be gone when the timer
    // fires.
    notifications_[id] = after(delay, [=, this] {
        // The spent handle goes first; erasing after the repeat is scheduled would drop the new
        // handle, and `cancelNotifications` could no longer find it.
        notifications_.erase(id);
        desktop_.notify(notification);
        if (interval.count() > 0)
            notifyAfter(id, interval, interval, notification);
    });
}

void DesktopExtension::cancelNotifications(int id) {
    // This loop only cancels, so the map does not change while it is walked; the entries are
    // erased afterwards.
    for (auto& [scheduledId, timer] : notifications_)
        if (id == ALL_IDS || id == scheduledId)
            timer.cancel();
    std::erase_if(notifications_, [](const auto& scheduled) { return !scheduled.second.isActive(); });
}

void DesktopExtension::report(Status status) {
    after({}, [this, status = std::move(status)] { dispatch(STATUS, status); });
}

std::string systemTimezone() {
    // An empty TZ counts as unset.
    if (const char* zone = std::getenv("TZ"); zone && *zone)
        return zoneId(zone);
    std::error_code error;
    // With an error code, a file that is missing or is no link leads on to the next source instead
    // of throwing.
    if (const auto link = std::filesystem::read_symlink("/etc/localtime", error); !error)
        return zoneId(link.string());
    // The file's text usually ends in a newline, which must not become part of the id.
    return std::string(base::trim(readFile("/etc/timezone").value_or("UTC")));
}

} // namespace platform
