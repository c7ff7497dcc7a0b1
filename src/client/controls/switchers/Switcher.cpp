/*
 * Holds a whole number that two buttons step up and down, with a label that pops at each change.
 * Taps and the owner's calls both go through setValue, which sends no event.
 */
#include "client/controls/switchers/Switcher.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"

#include <utility>

namespace client {

void Switcher::setValue(int value) {
    // The value is stored even before the label exists, and initialize then writes it. An equal
    // value ends here, so a tap at a limit does not replay the animation.
    if (std::exchange(options_.value, value) == value || !label_)
        return;
    label_->setText(labelText());
    label_->stopTweens();
    tween(*label_, 0.2s, Ease::OutBack).from(Prop::scale, 0).to(Prop::scale, 1);
}

void Switcher::initialize() {
    VornsLayout::initialize();
    setMinSize(120, 96);
    add<ImageLoader>(MainTheme::backgroundSliderSkin(), MainTheme::SLIDER_SCALE9_GRID, Anchor::fill(5));
    // Right-to-left text mirrors these signs, so there they are swapped to point outwards all the same.
    const bool mirrored = isRightToLeft();
    addStepButton("less", mirrored ? ">" : "<", -1, {.top = 0, .bottom = 0, .left = 0, .width = 96});
    addStepButton("more", mirrored ? "<" : ">", 1, {.top = 0, .bottom = 0, .right = 0, .width = 96});
    label_ = add<RTLLabel>({.text = labelText(), .align = TextAlign::Center, .fontSize = 0.8}, Anchor::center());
}

void Switcher::addStepButton(std::string name, std::string label, int steps, const Anchor& anchor) {
    add<Button>({std::move(label), MainTheme::STYLE_BUTTON_NEUTRAL, std::move(name)}, anchor)
        ->on(Event::TRIGGERED, this, [this, steps] {
            // Only taps are held to the range; setValue takes the owner's number as it is. With a
            // maximum of 10 and steps of 3, 9 goes to 10, and a step back gives 7.
            setValue(std::max(options_.min, std::min(options_.max, value() + steps * options_.stepInterval)));
        });
}

std::string Switcher::labelText() const {
    return options_.labelStringFactory ? options_.labelStringFactory(value()) : StrUtils::getNumber(value());
}

} // namespace client
