/*
 * Builds the frame in drawing order: tiles, back button, title. A subclass sets its fields first,
 * calls this `initialize`, and then adds or reorders its own children.
 */
#include "client/controls/screens/SimpleScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/groups/TileBackground.h"
#include "client/themes/MainTheme.h"

namespace client {

void SimpleScreen::initialize() {
    BaseCustomScreen::initialize();
    if (showTileAnimationn)
        add<TileBackground>({.image = "home/tamblete-tile", .movingSpeed = 0.3, .hasInnerShadow = showGradientShadow},
                            Anchor::fill());

    closeButton_ = add<QorinButton>({.styleName = MainTheme::STYLE_BUTTON_HILIGHT, .name = "back"},
                                    Anchor{.bottom = 40, .left = 40, .width = 220, .height = 140});
    closeButton_->setIconTexture(MainTheme::buttonBackDownSkinTexture());
    closeButton_->on(Event::TRIGGERED, this, [] { navigator().popScreen(); });

    // The label's top follows the header: 150 puts it at 30, and a taller header moves it down by
    // as much.
    titleDisplay_ = add<ShadowLabel>({.text = title}, Anchor{.top = headerSize_ - 120, .centerX = 0});
}

} // namespace client
