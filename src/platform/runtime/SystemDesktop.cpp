/*
 * Serves desktop requests through the current application's clipboard, the session's D-Bus and
 * SDL. Notifications go through the worker, because the bus call blocks until it is answered or
 * its time runs out; the outcome comes back as a flag and a failure is traced. Links arrive at
 * `launch` after the check in `openLink`.
 */
#include "platform/runtime/SystemDesktop.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "platform/runtime/Application.h"

#include <SDL.h>
#include <gio/gio.h>
#include <sys/utsname.h>

namespace platform {
namespace {

constexpr const char* NOTIFICATIONS = "org.freedesktop.Notifications";
constexpr const char* NOTIFICATIONS_PATH = "/org/freedesktop/Notifications";
constexpr int BUS_TIMEOUT_MILLIS = 2000;
constexpr int DEFAULT_EXPIRY = -1;

bool sendToService(const Desktop::Notification& notification) {
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus)
        return false;
    // By default GLib ends the process when the session bus goes away.
    g_dbus_connection_set_exit_on_close(bus, false);

    // D-Bus strings must be valid UTF-8. The title is sent twice, as the application's name and as
    // the heading.
    const std::string title = base::validUtf8(notification.title);
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE_VARDICT);
    if (!notification.sound.empty())
        g_variant_builder_add(&hints, "{sv}", "sound-file",
                              g_variant_new_string(base::validUtf8(notification.sound).c_str()));
    // The null pointer stands for an empty list of actions, and 0 asks for a new notification
    // instead of replacing one. This call uses up `hints`, and the bus call takes over the unowned
    // `arguments`, so neither is freed here.
    GVariant* arguments =
        g_variant_new("(susssasa{sv}i)", title.c_str(), 0u, base::validUtf8(notification.icon).c_str(), title.c_str(),
                      base::validUtf8(notification.message).c_str(), nullptr, &hints, DEFAULT_EXPIRY);
    g_autoptr(GVariant) reply =
        g_dbus_connection_call_sync(bus, NOTIFICATIONS, NOTIFICATIONS_PATH, NOTIFICATIONS, "Notify", arguments, nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, BUS_TIMEOUT_MILLIS, nullptr, nullptr);
    return reply != nullptr;
}

} // namespace

void SystemDesktop::copyText(const std::string& text) {
    Application::current().clipboard().setText(text);
}

void SystemDesktop::notify(const Notification& notification) {
    // The job holds a copy of the notification, since the caller's may be gone by the time it
    // runs.
    worker_.run(
        *this, [notification] { return sendToService(notification); },
        [](bool shown) {
            if (!shown)
                base::trace("No service shows notifications");
        });
}

bool SystemDesktop::launch(const std::string& link) {
    return SDL_OpenURL(link.c_str()) == 0;
}

std::string systemName() {
    // Zeroed first, so the names are empty strings if `uname` fails.
    utsname system{};
    ::uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

} // namespace platform
