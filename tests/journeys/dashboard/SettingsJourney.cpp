#include "base/Text.h"
#include "client/controls/popups/dashboard/LinkDevicePopup.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/managers/SoundManager.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "client/themes/MainTheme.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/Localizations.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/Journey.h"
#include "platform/runtime/Files.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace core::PrefsTypes;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AccountSettings : public Journey {
protected:
    // Returns only once the first row can be reached, so a test may tap rows straight away. The
    // credentials are handed back for tests that need the id later.
    Credentials openSettings(const AccountBuilder& builder = account().veteran()) {
        const Credentials me = start(builder);
        tap("settingsButton");
        reach("settings-rows > 1");
        return me;
    }

    // The style is read half a second later, so that a tap just before it has taken effect. The
    // cast is to a reference: a target that is not a Control throws instead of giving an empty
    // style.
    std::string_view styleOf(std::string_view button) {
        advance(0.5s);
        return dynamic_cast<Control&>(*waitFor(button)).styleName();
    }

    // Does not wait for the outcome. The caller must wait either for the text of a refusal or for
    // the input to disappear.
    void submitName(std::string name) {
        type("name-input", std::move(name));
        tap("accept");
    }
};

class AccountInEachLanguage : public Bilingual<AccountSettings> {};
IN_BOTH_LANGUAGES(AccountInEachLanguage);

TEST_P(AccountInEachLanguage, SwitchesAreKeptAndTheMusicFollows) {
    const Credentials me = openSettings();
    advance(0.3s);
    picture("settings");
    // The page shows twice the account's id: an account with id 21 reads "User: 42".
    EXPECT_TRUE(shows(fmt::format("v. 1.0.0 for direct in local, User: {}", 2 * me.id)));
    tap("settings-rows > 1");
    EXPECT_FALSE(appModel().sounds->isPlaying("main-theme"));
    tap("settings-rows > 5");
    advance(0.5s);

    restart();
    EXPECT_FALSE(player().prefs.getAsBool(SETTINGS_5_ADS));
    tap("settingsButton");
    // This tap also proves that the music switch was stored as off. Had the restart turned it on
    // again, the tap would switch it off and the wait below would run out.
    tap("settings-rows > 1");
    waitUntil("the music plays", [] { return appModel().sounds->isPlaying("main-theme"); });
}

TEST_F(AccountSettings, TheOtherSwitchesOnlyStoreTheirPreference) {
    openSettings();
    waitUntil("the music plays", [] { return appModel().sounds->isPlaying("main-theme"); });
    // Signing in may already have sent preferences, so only the requests after this count are
    // compared further down.
    const std::size_t before = local.requests("prefs").size();
    // The value of each constant serves as row number, as preference key and as the "k" of the
    // request: the sound effects are row 2 and send k = 2.
    for (const int key : {SETTINGS_2_SFX, SETTINGS_3_NOTIFICATION, SETTINGS_5_ADS}) {
        tap(fmt::format("settings-rows > {}", key));
        EXPECT_FALSE(player().prefs.getAsBool(key)) << key;
        EXPECT_EQ(styleOf(fmt::format("settings-rows > {}", key)), "small-dark-button") << key;
    }
    const auto sent = local.requests("prefs");
    // ElementsAre wants exactly these three requests in the order of the taps, so a switch that
    // sent its preference twice, or sent another one too, would fail here.
    EXPECT_THAT(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
                ElementsAre(ServerObject{{"k", 2}, {"v", "false"}}, ServerObject{{"k", 3}, {"v", "false"}},
                            ServerObject{{"k", 5}, {"v", "false"}}));
    EXPECT_TRUE(appModel().sounds->isPlaying("main-theme"));
}

TEST_F(AccountSettings, TheSignInSwitchIsOnOnlyAfterASuccess) {
    device.standIns.gameServices.player = {"g-1", "Robin", ""};
    // The failure is set up before the first tap. The switch must then stay dark, turn normal on
    // the next try, and go dark again when it is tapped while on.
    device.standIns.gameServices.fails = true;
    openSettings();
    tap("settings-rows > 41");
    EXPECT_EQ(styleOf("settings-rows > 41"), "small-dark-button");
    device.standIns.gameServices.fails = false;
    tap("settings-rows > 41");
    EXPECT_EQ(styleOf("settings-rows > 41"), "small-normal-button");
    tap("settings-rows > 41");
    EXPECT_EQ(styleOf("settings-rows > 41"), "small-dark-button");
}

TEST_P(AccountInEachLanguage, TheLanguageChangesWhileTheGameRunsAndARenameReachesTheNewHomePage) {
    const bool english = std::string_view(GetParam()) == "en_US";
    const std::string other = english ? "fa_IR" : "en_US";
    openSettings();
    tap("settings-rows > 22");
    tap("settings-rows > 4");
    reach(other);
    picture("languages");
    tap(other);
    // The locale is awaited first and the page's title second, because loc() must already look the
    // title up in the new language.
    waitUntil("the other language", [&] { return Localizations::instance().locale() == other; });
    waitFor(loc("settings_page"));
    tap("settings-rows > 22");
    const std::vector<std::string> help{"https://qorin.example/en/help", "https://qorin.example/fa/help"};
    // The help row was tapped once before the change and once after it, so the order of the links
    // follows the starting language: English then Persian, or the reverse.
    EXPECT_THAT(device.openedLinks, english ? ElementsAre(help[0], help[1]) : ElementsAre(help[1], help[0]));
    picture("settings-after-change");

    // The settings were opened from a home page that the change of language has replaced.
    tap("settings-rows > 12");
    submitName("Marian");
    waitUntilGone("name-input");
    tap("close");
    waitFor("profile > Marian");

    restart();
    // Also shows that the choice was stored: a run that began in English comes back in Persian,
    // which is not written from left to right.
    EXPECT_EQ(appModel().isLTR, !english);
}

TEST_F(AccountSettings, TheLanguagesOnOfferDependOnTheMarket) {
    // Each market is put into this untouched copy. Replacing within the changed descriptor would
    // fail from the second market on, as "direct" is no longer in it.
    const std::string shipped = device.descriptor;
    int id = 0;
    for (const auto& [market, persian] :
         std::vector<std::pair<std::string, bool>>{{"google", false}, {"appstore", false}, {"cafebazaar", true}}) {
        device.descriptor = base::replaceAll(shipped, "direct", market);
        // Zero means that there is no account yet. The first market creates one, and the others
        // restart with it, so the id expected below stays the same.
        if (id == 0)
            id = start(account().veteran()).id;
        else
            restart();
        tap("settingsButton");
        reach("settings-rows > 1");
        EXPECT_TRUE(shows(fmt::format("v. 1.0.0 for {} in local, User: {}", market, 2 * id))) << market;
        tap("settings-rows > 4");
        // English is on offer in each market, so waiting for it makes sure that the list is up
        // before the absence of Persian is taken as a result.
        reach("en_US");
        EXPECT_EQ(shows("fa_IR"), persian) << market;
    }
}

TEST_F(AccountSettings, OpensOnlyTheWebAndMailLinksOfItsTexts) {
    start();
    // Starts from the shipped dictionary and changes just two texts, so that the rest of the page
    // keeps its words. The restart below makes the app read the stored copy.
    auto dictionary = nlohmann::json::parse(platform::readFile(AssetPaths::shipped("en_US.json")).value());
    dictionary["setting_value_22"] = "bazaar://details?id=qorin";
    dictionary["setting_value_11"] = "mailto:support@qorin.example";
    ASSERT_TRUE(platform::writeFile(AssetPaths::stored("en_US.json"), dictionary.dump()));
    restart();

    tap("settingsButton");
    tap("settings-rows > 22");
    tap("settings-rows > 11");
    // Both rows were tapped, but the link with the market's own scheme must have been dropped
    // without reaching the device.
    EXPECT_THAT(device.openedLinks, ElementsAre("mailto:support@qorin.example"));
}

TEST_P(AccountInEachLanguage, AGuestMustChooseAnAllowedName) {
    // Takes the name Robin, so that the guest can be refused it further down.
    local.create(account().veteran().name("Robin"));
    start(account().wins(3).tutorStep(47).points(5).gems(50));
    reach("name-input");
    EXPECT_EQ(waitFor("name-input")->height(), 128);
    EXPECT_TRUE(shows("name-input > " + loc("popup_select_name_prompt")));
    picture("nickname-first");
    // Neither the back key nor a tap beside the popup may get the guest past it: the next step
    // types into the same input.
    pressBack();
    tapAt({540, 1700});

    // Two letters are below the limit of 3 to 12 that the message quotes.
    submitName("Al");
    waitFor(loc("popup_select_name_-5", {3, 12}));
    submitName("xRootx");
    waitFor(loc("popup_select_name_-1"));
    // The refusals so far were decided in the client. The check has to stand before Robin is
    // submitted, since that name is allowed in itself and only the server knows that it is taken.
    EXPECT_TRUE(local.requests("selectName").empty());
    submitName("Robin");
    waitFor(loc("popup_select_name_-3"));
    picture("nickname-refused");

    type("name-input", "Marian");
    // The return key must submit just as the button does.
    pressKey(Key::Enter);
    waitUntilGone("name-input");
    EXPECT_GE(player().getTutorStep(), T_72_NAME_SELECTED);
    restart();
    EXPECT_EQ(player().nickName, "Marian");
    // The first name is free: the guest began with 50 gems and still has them.
    EXPECT_EQ(player().get_hards(), 50);
}

TEST_P(AccountInEachLanguage, RenamesGetDearerAndADoubleTapPaysOnce) {
    openSettings(account().veteran().gems(50));
    tap("settings-rows > 12");
    waitFor(loc("popup_select_name_title_warned"));
    advance(0.5s);
    picture("rename-first");
    // Someone with a name has no prompt, even with the input emptied.
    type("name-input", "");
    EXPECT_FALSE(shows("name-input > " + loc("popup_select_name_prompt")));
    submitName("Marian");
    waitUntilGone("name-input");
    // The first rename costs nothing either. The second one below takes 20, from 50 to 30.
    EXPECT_EQ(player().get_hards(), 50);

    tap("settings-rows > 12");
    type("name-input", "Scarlet");
    picture("rename");
    // Keeps the first rename unanswered while another name is typed and accepted. If the second
    // tap counted as well, the name would end as Tuck or the gems would fall below 30.
    local.faults.latency = 500ms;
    tap("accept");
    type("name-input", "Tuck");
    tap("accept");
    // A tap outside closes the popup at once; the rename still arrives.
    tapAt({540, 1700});
    waitUntilGone("name-input");
    advance(0.6s);
    local.faults.latency = 0ms;
    EXPECT_EQ(player().nickName, "Scarlet");
    EXPECT_EQ(player().get_hards(), 30);

    tap("settings-rows > 12");
    submitName("Tuck");
    // With 30 gems left, the third rename is refused. The popup stays open and has to be closed by
    // hand.
    waitFor(loc("popup_select_name_2"));
    // The refusal has already set the dashboard to tab 0, though the settings still cover it.
    EXPECT_EQ(*DashboardScreen::TAB_INDEX, 0);
    tap("close");
    waitFor("profile > Scarlet");
    tap("indicator-4 > increase");
    waitFor("page-0");
    expectServerAgrees();
}

TEST_F(AccountSettings, ARenameThatTheLoginDidNotPriceIsOfferedAllTheSame) {
    openSettings();
    // Has to happen before the popup opens, so that it finds no price for the rename.
    exchanger().items.remove(core::ExchangeType::C42_RENAME);
    tap("settings-rows > 12");
    waitFor(loc("popup_register_label"));
    submitName("Marian");
    waitUntilGone("name-input");
    EXPECT_EQ(player().nickName, "Marian");
}

TEST_F(AccountSettings, ARenameHoldsThoughItsPopupIsRemovedBeforeTheReply) {
    start();
    tap("settingsButton");
    tap("settings-rows > 12");
    type("name-input", "Scarlet");
    local.faults.latency = 300ms;
    tap("accept");
    // The reply is still 300 ms away here, so nothing that the popup would do on its arrival can
    // be what sets the name.
    navigator().removeAllPopups();
    expectServerAgrees();
    EXPECT_EQ(player().nickName, "Scarlet");
}

TEST_P(AccountInEachLanguage, AnAccountMovesToAnotherDevice) {
    const Credentials me = openSettings(account().veteran().gems(777));
    tap("settings-rows > 10");
    reach("get-code");
    EXPECT_EQ(waitFor("code-input")->height(), 128);
    picture("link-device");
    tap("get-code");
    reach("accept");
    picture("link-code");
    EXPECT_EQ(styleOf("decline"), MainTheme::STYLE_BUTTON_SMALL_DANGER);
    // Read before "decline" is tapped, as that button puts a longer text on the clipboard.
    const std::string code = application.clipboard().text();
    tap("decline");
    EXPECT_THAT(application.clipboard().text(), HasSubstr(code)) << "the shared text keeps the code's digits";
    // The account tries to redeem its own code, which must be refused as invalid. The code has to
    // stay usable for the second device.
    type("code-input", code);
    tap("redeem");
    waitFor(loc("popup_link_new_invalid"));
    picture("link-refused");

    quit();
    // With its storage wiped, the device counts as a new one. The account started next has another
    // id, so getting back the old id and the 777 gems can only come from the move.
    device.wipe();
    openSettings();
    tap("settings-rows > 10");
    type("code-input", code);
    LinkDevicePopup* popup = nullptr;
    // Climbs from the button through its parents until one of them is the popup. It ends with null
    // when the button is in no such popup.
    for (DisplayObject* part = find("redeem").get(); part && !popup; part = part->parent())
        popup = dynamic_cast<LinkDevicePopup*>(part);
    ASSERT_NE(popup, nullptr);
    // Has three states: empty if the reload was never asked for, false if the popup was still open
    // then, true if it was already closing. The comparison below accepts false alone.
    std::optional<bool> closingAtReload;
    appModel().loadingManager->once(LoadingEvent::FORCE_RELOAD, popup,
                                    [&closingAtReload, popup] { closingAtReload = popup->isClosing(); });
    tap("redeem");
    waitUntil("the account has moved", [&] { return appModel().isLoaded() && player().id == me.id; });
    EXPECT_EQ(closingAtReload, false) << "the reload is asked for before the popup closes";
    // Neither the code nor the password may turn up in the log; finding one of them is enough to
    // fail.
    EXPECT_THAT(log, Not(AnyOf(HasSubstr(code), HasSubstr(UserData::instance().password))));
    restart();
    EXPECT_EQ(player().get_hards(), 777);
}

TEST_F(AccountSettings, AReplyWithoutACodeIsAnError) {
    const Credentials me = openSettings();
    tap("settings-rows > 10");
    // Holds back the real reply, so that the pushed one without a code arrives first.
    local.faults.latency = 1s;
    tap("get-code");
    local.push(me.id, "restore", {{"response", -5}});
    waitFor(loc("popup_link_old_error"));
    // Long enough for the real reply to come in late. It must change nothing: no button to share a
    // code, and an empty clipboard.
    advance(2s);
    EXPECT_FALSE(shows("accept"));
    EXPECT_EQ(application.clipboard().text(), "");

    // A code that comes later leaves the line as it was.
    tap("get-code");
    reach("accept");
    EXPECT_NE(application.clipboard().text(), "");
    EXPECT_TRUE(shows(loc("popup_link_old_error")));
}

TEST_P(AccountInEachLanguage, ABannedPlayerMayOnlyProtestOrLeave) {
    const Credentials me = local.create(account().veteran().device(device.id).banned(3, 25h + 30min));
    storeAccount(me);
    launch();
    reach("accept");
    picture("ban");
    // The ban has 25.5 hours to run, 91,800 seconds, and must read like 25 hours, 90,000 seconds.
    // The spare half hour keeps the time spent on launching from changing the text.
    EXPECT_TRUE(shows(loc("popup_ban_title", {StrUtils::toTimeFormat(25 * 3600)})));
    // A tap beside the popup must neither dismiss it nor leave the app.
    tapAt({540, 100});
    advance(0.5s);
    EXPECT_FALSE(application.isExiting());
    tap("accept");
    const std::string digest = local.server().accounts().lastDeviceOf(me.id);
    // The subject is percent-encoded and reads "ban(udid:...)" with the digest that the server
    // keeps for the device. Sending the protest also closes the app.
    EXPECT_THAT(device.openedLinks, ElementsAre("mailto:support@qorin.example?subject=ban%28udid%3A" + digest + "%29"));
    EXPECT_TRUE(application.isExiting());
}

} // namespace
} // namespace tests
