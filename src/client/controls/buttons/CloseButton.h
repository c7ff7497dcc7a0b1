#pragma once

#include "client/controls/buttons/QorinButton.h"
#include "client/themes/MainTheme.h"

namespace client {

/// The cross of a popup, named "close".
class CloseButton final : public QorinButton {
public:
    /// Its usual place, over the top right corner of the frame.
    static inline const Anchor CORNER{.top = -10, .right = -10, .width = 88, .height = 74};

    explicit CloseButton(std::string_view style = MainTheme::STYLE_BUTTON_SMALL_DANGER)
        : QorinButton({.styleName = style, .name = "close"}) {}

private:
    void setUp() override {
        QorinButton::setUp();
        setIconTexture(getTexture("theme/icon-cross"));
    }
};

} // namespace client
