/*
 * Gives the button a default theme style and a small shadowed label, which is shifted to suit the
 * button's height.
 */
#include "client/controls/buttons/IndicatorButton.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"

namespace client {

void IndicatorButton::setUp() {
    Button::setUp();
    // A style chosen by the creator is kept.
    if (styleName().empty())
        setStyleName(MainTheme::STYLE_BUTTON_SMALL_NORMAL);
    setLabelFactory([] { return make<ShadowLabel>(ShadowLabel::Options{.fontSize = 0.75}); });
}

void IndicatorButton::initialize() {
    Button::initialize();
    // A height of 80 moves the label down by 8, 72 leaves it, and anything below 68 stops at -4.
    setLabelOffset({2, std::max(-4.0, height() - 72)});
}

} // namespace client
