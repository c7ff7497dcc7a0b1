#include "client/controls/groups/Profile.h"

#include "client/Run.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/indicators/IndicatorPoint.h"
#include "client/controls/indicators/IndicatorXP.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/popups/dashboard/SettingsPopup.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"

namespace client {
namespace {

/// The win of the third tutorial battle.
constexpr int FIRST_OPEN_STEP = 47;

/// The bar of the home page that was built last. A change of language builds a new one while the settings are open.
ClassWide<Weak<Profile>> shownBar;

} // namespace

void Profile::initialize() {
    VornsLayout::initialize();
    *shownBar = Weak<Profile>(base::ref(*this));
    setHeight(164);
    setTouchable(player().getTutorStep() >= FIRST_OPEN_STEP);
    setBackgroundSkin(makeSkin(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID, 0));
    backgroundSkin()->setAlpha(0.25);

    const auto nickname =
        add<ShadowLabel>({.text = player().nickName, .align = TextAlign::Left, .fontSize = 0.9, .truncate = true},
                         Anchor{.top = 10, .left = 96, .right = 264});
    on(NAME_UPDATE, this, [nickname] { nickname->setText(player().nickName); });
    add<IndicatorPoint>(TextDirection::Rtl, Anchor{.bottom = 20, .left = 96, .width = 200, .height = 54});
    add<IndicatorXP>(TextDirection::Ltr, Anchor{.bottom = 20, .left = 440, .width = 200, .height = 54});

    addButton("profile", 140, [] {
        navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = player().id, .name = player().nickName}));
    });
    addButton("settings", 20, [] {
        const auto popup = make<SettingsPopup>();
        // A rename in the settings reaches the bar on the screen, which need not be the one that opened them.
        popup->on(Event::CLOSE, popup.get(), [] {
            if (const auto bar = shownBar->lock())
                bar->dispatch(NAME_UPDATE);
        });
        navigator().addPopup(popup);
    });
}

void Profile::addButton(const std::string& subject, double right, std::function<void()> action) {
    const auto button = add<QorinButton>({.styleName = MainTheme::STYLE_BUTTON_SMALL_DARK, .name = subject + "Button"},
                                         Anchor{.right = right, .centerY = 0, .width = 108, .height = 116});
    button->setIconTexture(getTexture("home/" + subject));
    button->on(Event::TRIGGERED, this, std::move(action));
}

} // namespace client
