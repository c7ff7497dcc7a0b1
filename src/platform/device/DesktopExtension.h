#pragma once

#include "platform/device/ExtensionContext.h"
#include "platform/device/FolderDigests.h"
#include "platform/runtime/Desktop.h"

namespace platform {

/// The native side of the app's extension, for a desktop. Sharing copies to the clipboard and reports "textCopied";
/// notifications are shown while the app runs; every permission is granted; what only a phone can do does nothing.
class DesktopExtension final : public ExtensionContext {
public:
    struct Device {
        /// Serves as the device id and as the IMEI.
        std::string id;
        std::string timezone;
    };

    DesktopExtension(Desktop& desktop, Device device) : desktop_(desktop), device_(std::move(device)) {}

    Value call(std::string_view function, const Arguments& arguments) override;

private:
    Record deviceInfo() const;
    Value runIntent(const Arguments& arguments);
    Value localNotification(const Arguments& arguments);
    void notifyAfter(int id, base::Seconds delay, base::Seconds interval, const Desktop::Notification& notification);
    void cancelNotifications(int id);
    void report(Status status);

    Desktop& desktop_;
    Device device_;
    FolderDigests digests_;
    std::map<int, base::Handle> notifications_;
    int lastNotificationId_ = 0;
};

/// The id of the user's time zone, such as "Asia/Tehran": from TZ, else from the system's setting, else "UTC".
std::string systemTimezone();

} // namespace platform
