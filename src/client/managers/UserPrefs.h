#pragma once

#include "base/EventDispatcher.h"

namespace client {

/// Writes the player's preferences: into the player's `prefs` and to the server, which returns them at the next login.
///
/// Dispatches "complete" with the locale, a `std::string`, when one has been applied, and `FATAL_ERROR` when it has
/// not. Either may come before the call that asked for it returns.
class UserPrefs final : public base::EventDispatcher {
public:
    static constexpr std::string_view FATAL_ERROR = "fatalError";

    /// The start-up's steps for a newly loaded player: first tutorial step, game-services sign-in and locale.
    void init();
    void authenticateSocial();
    /// Refuses the locale that the player has already, unless forced.
    void changeLocale(const std::string& locale, bool forced = false);

    /// The tutorial step only ever grows; a value that is not above it is dropped.
    void setInt(int key, int value);
    void setBool(int key, bool value) { setString(key, value ? "true" : "false"); }
    void setFloat(int key, double value);
    void setString(int key, const std::string& value);

private:
    /// Applies `locale`, or `fallback` if there is one and the first cannot be read.
    void applyLocale(const std::string& locale, const std::string& fallback);
    void stopWaitingForLocale();
    void localizations_changeHandler(base::Event& event);
};

/// The one that the first load made.
UserPrefs& userPrefs();
/// Records a step of the tutorial, unless the player is past it.
void reachTutorStep(int step);

} // namespace client
