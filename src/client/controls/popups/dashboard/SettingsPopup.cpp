/*
 * Lists the player's switches and link buttons, and carries out the taps on them. A tap reaches
 * list_focusInHandler() from the row's renderer and goes to toggle() with a preference key or to
 * press() with a button code. Sign-in and language changes finish later, so the popup listens for
 * their events and redraws its rows then. Language changes are tied to the navigator instead of
 * this popup, which may be gone by the time they finish.
 */
#include "client/controls/popups/dashboard/SettingsPopup.h"

#include "base/Trace.h"
#include "client/controls/FastList.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/items/dashboard/SettingsItemRenderer.h"
#include "client/controls/popups/SimpleListPopup.h"
#include "client/controls/popups/dashboard/LinkDevicePopup.h"
#include "client/controls/popups/dashboard/SelectNamePopup.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/segments/social/InboxSegment.h"
#include "client/managers/BillingManager.h"
#include "client/managers/SoundManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/oauth/OAuthManager.h"
#include "client/models/AppModel.h"
#include "client/utils/Localizations.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "platform/runtime/Desktop.h"

namespace client {
namespace {

using namespace core::PrefsTypes;

// A row with a key is a switch over that preference, and a row with buttons carries codes for
// press(). LEGALS, FAQ and the other codes without a case there open a link, and so need a
// "setting_value_" text.
std::vector<SettingsData> settingsRows() {
    using enum SettingsData::Type;
    using enum SettingsData::Code;
    return {{.key = SETTINGS_1_MUSIC},
            {.key = SETTINGS_2_SFX},
            {.key = SETTINGS_3_NOTIFICATION},
            {.key = SETTINGS_5_ADS},
            {.key = AUTH_41_GOOGLE},
            {.type = TYPE_LABEL_BUTTONS, .buttons = {LOCALES, RENAME}},
            {.type = TYPE_LABEL_BUTTONS, .buttons = {BUG_REPORT, LINK_DEVICE}},
            {.type = TYPE_LABEL_BUTTONS, .buttons = {LEGALS, FAQ}},
            {.type = TYPE_ICON_BUTTONS, .buttons = {TELEGRAM, INSTAGRAM, RATING}}};
}

void switchMusic(bool on) {
    if (!on)
        return appModel().sounds->stopAll();
    appModel().sounds->addAndPlay(
        "main-theme",
        {.category = SoundManager::CATE_THEME, .singlePlaying = SoundManager::SINGLE_FORCE_THIS, .repeats = 100});
}

/// The dashboard is built anew in the language even if the settings have been closed before it has loaded.
void changeLanguage(const std::string& locale) {
    UserPrefs& prefs = userPrefs();
    // Both listeners are attached before the change starts, so that neither outcome can be missed.
    // A failure cancels the rebuild, or it would wait for the next unrelated "complete" of the
    // preferences and reset the screen then.
    Handle rebuild = prefs.once(Event::COMPLETE, &navigator(), [] { navigator().setRootScreenId(DASHBOARD_SCREEN); });
    prefs.once(UserPrefs::FATAL_ERROR, &navigator(), [rebuild]() mutable { rebuild.cancel(); });
    prefs.changeLocale(locale);
}

void chooseLanguage() {
    const auto chooser = make<SimpleListPopup>(Localizations::getLocalesByMarket(appModel().descriptor.market));
    chooser->buttonsWidth = 320;
    chooser->buttonHeight = 120;
    // The event carries the chosen locale as a string, which goes to changeLanguage() unaltered.
    chooser->once(Event::SELECT, chooser.get(), [](const Event& event) { changeLanguage(event.data<std::string>()); });
    navigator().addPopup(chooser);
}

/// Locale files are downloaded, so they may name nothing but a web page or a mail address.
void openLinkOf(int code) {
    const std::string link = Localizations::instance().get(fmt::format("setting_value_{}", code));
    if (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:"))
        services().desktop->openLink(link);
    else
        base::trace("Refused a link of the settings that is no web or mail link");
}

} // namespace

void SettingsPopup::initialize() {
    title = loc("settings_page");
    transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 96, 1250));
    transitionIn->transition = Ease::Out;
    SimpleHeaderPopup::initialize();
}

void SettingsPopup::showElements() {
    const auto list = add<FastList>(Anchor{.top = 132, .left = 50, .right = 50});
    list->setName("settings-rows");
    list->setLayout<VerticalLayout>({.gap = 11, .hAlign = HAlign::Justify});
    // The list has no bottom anchor and does not scroll, so a further row has to fit the popup's
    // fixed height of 1250.
    list->setScrollEnabled(false);
    list->setRenderer<SettingsItemRenderer>();
    // The collection is kept because redraw() refreshes the rows through it. The two listeners
    // that call redraw() are attached further down, when it is set.
    rows_ = list->setItems(settingsRows());
    list->on(SettingsItemRenderer::FOCUS_IN, this, &SettingsPopup::list_focusInHandler);
    addFooter();

    OAuthManager::instance().on(OAuthManager::AUTHENTICATE, this, &SettingsPopup::redraw);
    userPrefs().on(Event::COMPLETE, this, &SettingsPopup::redraw);
}

// The user number shown is twice the player's id, so halve it to find the player. The id is
// widened before it is doubled: 1,500,000,000 gives 3,000,000,000, which would overflow a 32-bit
// int.
void SettingsPopup::addFooter() {
    const Descriptor& app = appModel().descriptor;
    add<RTLLabel>({.text = fmt::format("v. {} for {} in {}, User: {}", app.versionLabel, app.market, app.server,
                                       std::int64_t{player().id} * 2),
                   .direction = TextDirection::Ltr,
                   .fontSize = 0.5,
                   .touchable = false},
                  Anchor{.bottom = 24, .right = 36});
}

// The title is set once in initialize(), so after a change of language it has to be looked up
// again here. The rows are only told to update, as their data holds keys and codes and no texts.
void SettingsPopup::redraw() {
    titleDisplay_->setText(loc("settings_page"));
    for (int row = 0; row < rows_->size(); ++row)
        rows_->updateAt(row);
}

void SettingsPopup::list_focusInHandler(const Event& event) {
    const auto& tap = event.data<SettingsItemRenderer::Tap>();
    // The same field holds a preference key for a switch and a SettingsData code for a button, so
    // isSwitch has to be asked before the code is used.
    tap.isSwitch ? toggle(tap.code) : press(tap.code);
}

void SettingsPopup::toggle(int key) {
    // This is the state wanted after the tap, the opposite of the stored one.
    const bool on = !player().prefs.getAsBool(key);
    // The sign-in stores its preference itself, and only if it succeeds.
    if (key == AUTH_41_GOOGLE)
        on ? OAuthManager::instance().signin() : OAuthManager::instance().signout();
    else
        userPrefs().setBool(key, on);
    if (key == SETTINGS_1_MUSIC)
        switchMusic(on);
    // For a sign-in still under way this draws the old state again; the AUTHENTICATE listener
    // redraws when it is done.
    redraw();
}

void SettingsPopup::press(int code) {
    switch (code) {
    case SettingsData::LOCALES: return chooseLanguage();
    case SettingsData::RENAME: return navigator().addPopup(make<SelectNamePopup>());
    case SettingsData::LINK_DEVICE: return navigator().addPopup(make<LinkDevicePopup>());
    case SettingsData::RATING: return BillingManager::instance().rate();
    // The other cases leave the settings open beneath what they show, but the inbox thread takes
    // their place.
    case SettingsData::BUG_REPORT: InboxSegment::openThread(); return close();
    default: return openLinkOf(code);
    }
}

} // namespace client
