#pragma once

#include "client/managers/BaseManager.h"

#include <optional>

namespace core {
class Exchanger;
}

namespace client {

/// The reminders that call the player back while the game is in the background.
class NotificationManager final : public BaseManager {
public:
    /// Puts the reminders' icon and sound into storage.
    void init();
    /// Replaces the scheduled reminders; does nothing until the load has finished.
    void reset();
    void clear();

    /// The locale key of the reminder about battle books that the player has left lying, if any.
    static std::optional<std::string> getBookReminder(const core::Exchanger& exchanger, int now);

private:
    void notify(std::string_view key, base::Seconds delay);
};

} // namespace client
