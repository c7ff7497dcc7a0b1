#include "client/controls/tooltips/ConfirmTooltip.h"

#include "client/themes/MainTheme.h"
#include "platform/toolkit/Button.h"

namespace client {

void ConfirmTooltip::initialize() {
    BaseTooltip::initialize();
    constexpr double inset = 2 * PADDING;
    constexpr double height = 4 * PADDING;

    add<Button>({loc("popup_ok_label"), MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, "accept"},
                hasDecline_ ? Anchor{.bottom = inset, .right = inset, .width = 180, .height = height}
                            : Anchor{.bottom = inset, .centerX = 0, .width = 240, .height = height})
        ->on(Event::TRIGGERED, this, [this] { dispatch(Event::SELECT); });
    if (hasDecline_)
        add<Button>({loc("popup_decline_label"), MainTheme::STYLE_BUTTON_SMALL_DANGER, "decline"},
                    Anchor{.bottom = inset, .left = inset, .width = 180, .height = height})
            ->on(Event::TRIGGERED, this, [this] { dispatch(Event::CANCEL); });
}

} // namespace client
