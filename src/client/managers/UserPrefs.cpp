/*
 * Passes each changed preference to the player's local copy and then to the server. Locale changes
 * take a longer way: `applyLocale` listens to `Localizations`, and the preference is written only
 * when the change has succeeded. The tutorial step is filtered in `setInt`, which also reports it
 * to analytics.
 */
#include "client/managers/UserPrefs.h"

#include "client/extensions/NativeAbilities.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/managers/oauth/OAuthManager.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"
#include "client/models/vo/UserData.h"
#include "client/utils/Localizations.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "platform/device/Analytics.h"

namespace client {

using base::Event;
using namespace core::PrefsTypes;

namespace {

void reportTutorStep(int step) {
    platform::Analytics& analytics = *services().analytics;
    if (!analytics.isInitialized())
        return;
    if (step == T_000_FIRST_RUN)
        analytics.addResourceEvent(
            {.flow = platform::Analytics::Flow::Source,
             .currency = std::string(core::ResourceType::getName(core::ResourceType::R4_CURRENCY_HARD)),
             .amount = player().get_hards(),
             .itemType = "Initial",
             .itemId = "Initial"});
    analytics.addDesignEvent("tutorial:step-" + std::to_string(step));
}

} // namespace

void UserPrefs::init() {
    // `setInt` drops this for a player who has reached the first step or gone beyond it, so a
    // returning player's progress is kept.
    setInt(TUTOR, T_000_FIRST_RUN);
    authenticateSocial();

    const std::string ofDevice = Localizations::getLocaleByTimezone(NativeAbilities::instance().getTimezone());
    const std::string chosen = player().prefs.get(SETTINGS_4_LOCALE);
    // A stored "0" counts as no choice, so the timezone's locale is applied. That locale is also
    // the fallback when the chosen one fails.
    applyLocale(chosen.empty() || chosen == "0" ? ofDevice : chosen, ofDevice);
}

void UserPrefs::authenticateSocial() {
    if (!OAuthManager::instance().authenticated())
        OAuthManager::instance().init(AUTH_41_GOOGLE, true);
}

void UserPrefs::changeLocale(const std::string& locale, bool forced) {
    // The refusal is sent as an event too, so a caller that waits for one of the two outcomes
    // still gets an answer.
    if (!forced && player().prefs.get(SETTINGS_4_LOCALE) == locale)
        return dispatch(FATAL_ERROR);
    applyLocale(locale, "");
}

void UserPrefs::applyLocale(const std::string& locale, const std::string& fallback) {
    // Listeners of an earlier attempt are removed first, or one result would be handled twice. The
    // new ones are in place before `changeLocale`, since the answer may come during that call.
    stopWaitingForLocale();
    Localizations& localizations = Localizations::instance();
    localizations.on(Event::CHANGE, this, &UserPrefs::localizations_changeHandler);
    localizations.on(Event::ERROR, this, [this, fallback] {
        stopWaitingForLocale();
        // The second attempt gets no fallback of its own, so another failure ends in `FATAL_ERROR`
        // instead of a loop.
        fallback.empty() ? dispatch(FATAL_ERROR) : applyLocale(fallback, "");
    });
    localizations.changeLocale(locale);
}

void UserPrefs::stopWaitingForLocale() {
    Localizations::instance().off(Event::CHANGE, this);
    Localizations::instance().off(Event::ERROR, this);
}

void UserPrefs::localizations_changeHandler(Event& event) {
    stopWaitingForLocale();
    const auto& locale = event.data<std::string>();
    // The locale is taken from the event, so after a fallback the preference holds the one really
    // applied.
    setString(SETTINGS_4_LOCALE, locale);
    appModel().applyDirection(Localizations::getDir(locale));
    dispatch(Event::COMPLETE, locale);
}

void UserPrefs::setInt(int key, int value) {
    if (key == TUTOR) {
        // With the player at step 50, values of 40 and 50 stop here, before analytics or the
        // server hear of them; 60 goes on.
        if (player().getTutorStep() >= value)
            return;
        reportTutorStep(value);
    }
    setString(key, std::to_string(value));
}

void UserPrefs::setFloat(int key, double value) {
    setString(key, TextArg(value).text);
}

void UserPrefs::setString(int key, const std::string& value) {
    player().prefs.set(key, value);
    connection().sendExtensionRequest(SFSCommands::PREFS, {{"k", key}, {"v", value}});
}

UserPrefs& userPrefs() {
    return *UserData::instance().prefs;
}

void reachTutorStep(int step) {
    userPrefs().setInt(TUTOR, step);
}

} // namespace client
