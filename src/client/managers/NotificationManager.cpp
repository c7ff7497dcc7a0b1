/*
 * Schedules the local notifications that remind an absent player of the game. Each reset drops
 * what was scheduled, and if the player's setting allows it, plans three reminders at fixed
 * distances and, by chance, one about battle books. Every reminder is turned from a locale key and
 * a delay into a native request, with the icon and sound that init has put into storage.
 */
#include "client/managers/NotificationManager.h"

#include "base/Scheduler.h"
#include "client/extensions/NativeAbilities.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/StrUtils.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"
#include "platform/runtime/Files.h"

namespace client {
namespace {

constexpr std::string_view ICON = "ic_notifications.png";
constexpr std::string_view SOUND = "whoosh.mp3";
constexpr double BOOK_REMINDER_CHANCE = 0.4;

// A file that is not in storage gives an empty path, and the reminder is scheduled all the same.
std::string pathIfStored(std::string_view name) {
    const auto file = AssetPaths::stored(name);
    return platform::fileExists(file) ? file.string() : "";
}

} // namespace

void NotificationManager::init() {
    AssetPaths::ensureStored(ICON);
    AssetPaths::ensureStored(SOUND);
}

void NotificationManager::reset() {
    const AppModel& model = appModel();
    if (!model.isLoaded())
        return;
    // Comes before the check of the setting, so that switching notifications off also removes
    // those already scheduled.
    clear();
    if (!player().prefs.getAsBool(core::PrefsTypes::SETTINGS_3_NOTIFICATION))
        return;

    notify("notify_remember_day", std::chrono::days(1));
    notify("notify_remember_3days", std::chrono::days(3));
    notify("notify_remember_week", std::chrono::weeks(1));

    const auto key = getBookReminder(exchanger(), timeManager().now());
    base::Random& random = base::Random::shared();
    // A roll of 0.3 goes on to the book reminder, one of 0.55 ends here.
    if (random.real() > BOOK_REMINDER_CHANCE)
        return;
    // Between one and about eleven seconds: a roll of 0.25 gives 1000 + 2500 = 3500 ms.
    const auto delay = std::chrono::milliseconds(1000 + static_cast<int>(random.real() * 10'000));
    if (key)
        notify(*key, delay);
}

void NotificationManager::clear() {
    NativeAbilities::instance().cancelLocalNotifications();
}

std::optional<std::string> NotificationManager::getBookReminder(const core::Exchanger& exchanger, int now) {
    using core::ExchangeItem;
    // Counts the battle books by state. A state that no book is in reads as 0 below.
    std::map<int, int> slots;
    for (const auto& [type, item] : exchanger.items)
        if (item->category == core::ExchangeType::C110_BATTLES)
            ++slots[item->getState(now)];

    // Ready books come first. The key's number stops at 2: one ready book gives "_1", three give
    // "_2".
    if (const int ready = slots[ExchangeItem::CHEST_STATE_READY]; ready > 0)
        return "notify_exchange_ready_forgot_" + std::to_string(std::min(2, ready));
    // A waiting book is worth a reminder only while no other is opening.
    if (slots[ExchangeItem::CHEST_STATE_WAIT] > 0 && slots[ExchangeItem::CHEST_STATE_BUSY] == 0)
        return "notify_exchange_wait_forgot";
    return std::nullopt;
}

void NotificationManager::notify(std::string_view key, base::Seconds delay) {
    const std::string& name = appModel().descriptor.name;
    // The native side takes a point in time, not a delay: one day adds 86,400,000 ms to the
    // present.
    const std::int64_t time = base::Scheduler::current().clock().unixMillis() + base::toMillis(delay);
    NativeAbilities::instance().scheduleLocalNotification({.ticker = name,
                                                           .title = name,
                                                           .message = loc(key),
                                                           .schedule = {.time = static_cast<double>(time)},
                                                           .iconURL = pathIfStored(ICON),
                                                           .soundURL = pathIfStored(SOUND)});
}

} // namespace client
