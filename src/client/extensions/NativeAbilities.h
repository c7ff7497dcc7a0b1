#pragma once

#include "client/Run.h"
#include "client/events/AndroidEvent.h"
#include "platform/device/ExtensionContext.h"

#include <optional>

namespace client {

struct DeviceInfo {
    std::string model;
    std::string manufacturer;
    std::string device;
    std::string product;
    std::string brand;
    std::string sdkVersion;
    std::string id;
    /// May be empty without the permission to read the phone's state.
    std::string imei;
};

struct CalendarEvent {
    std::string id;
    std::string name;
    std::string description;
    double startTime = 0;
    double endTime = 0;
};

/// The device services of the app's own native extension. Off Android each operation dispatches
/// `AndroidEvent::ERROR` and gives a neutral answer. Times are in milliseconds, points in time since 1970.
class NativeAbilities final : public base::EventDispatcher, public Singleton<NativeAbilities> {
public:
    static constexpr std::string_view EXTENSION_ID = "com.lumenfold.extensions.nativeabilities";
    enum CallState { CALL_STATE_IDLE, CALL_STATE_RINGING, CALL_STATE_OFFHOOK };
    static constexpr int ERROR = 10;
    /// In place of an id: all that are scheduled.
    static constexpr int ALL = -1;

    struct Schedule {
        double time = 0;
        /// Between repetitions; 0 for once.
        double interval = 0;
        bool clearPreviouses = false;
    };

    struct LocalNotification {
        std::string ticker;
        std::string title;
        std::string message;
        Schedule schedule;
        std::string info;
        std::string data;
        std::string iconURL;
        std::string soundURL;
    };

    /// Throws where the extension is not installed.
    NativeAbilities();

    std::string getTimezone();
    std::optional<DeviceInfo> deviceInfo();
    /// "name:digest" for each file of the folder, joined by ",".
    std::optional<std::string> getMD5(const std::string& path);
    /// The answer comes as `AndroidEvent::PERMISSION_REQUEST`.
    bool requestPermission(const std::string& permission, int code);

    void shareText(const std::string& subject, const std::string& text);
    void launchAPK(const std::string& packageName);
    void runIntent(const std::string& action, const std::string& url = "");

    /// Scheduling answers the id by which to cancel, or -1.
    int scheduleLocalNotification(const LocalNotification& notification);
    void cancelLocalNotifications(int notificationID = ALL);
    int invokeAppScheme(const std::string& scheme, Schedule schedule);
    int invokeApp(const std::string& packageName, Schedule schedule);
    void cancelInvokeApp(int scheduleID = ALL);

    bool checkInstalled(const std::string& packageName);
    void showToast(const std::string& message, int duration) { call("showToast", {message, duration}); }
    void vibrate(int miliSecond) { call("vibrate", {miliSecond}); }
    void showOnLockScreen() { call("showOnLockScreen"); }
    void listenTelephonyStates() { call("listenTelephonyStates"); }
    void changeStatusColor(int r, int g, int b, int a) { call("changeStatusColor", {r, g, b, a}); }
    void sendSMS(const std::string& phoneNumber, const std::string& message, bool isBinary = false);
    void fullscreen() { call("fullscreen"); }
    std::optional<std::vector<CalendarEvent>> getCalendarEvents();

private:
    using Context = platform::ExtensionContext;

    Context::Value call(std::string_view function, const Context::Arguments& arguments = {});
    void context_statusHandler(base::Event& event);

    Context* context_;
};

} // namespace client
