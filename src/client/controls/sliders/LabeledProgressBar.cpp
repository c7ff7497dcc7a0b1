/*
 * The label is made once in initialize, and each layout gives it its text, pivot and place again,
 * so a new formatter or offset shows only after a layout.
 */
#include "client/controls/sliders/LabeledProgressBar.h"

#include "base/Numbers.h"
#include "client/controls/texts/ShadowLabel.h"

namespace client {

std::string LabeledProgressBar::formatFraction(double value, double, double maximum) {
    return StrUtils::getNumber(fmt::format("{}/{}", base::roundToInt(value), base::roundToInt(maximum)));
}

void LabeledProgressBar::setValue(double value) {
    // The nesting lets the maximum win should the range be reversed, where std::clamp would be
    // undefined.
    ProgressBar::setValue(clampValue ? std::min(maximum(), std::max(minimum(), value)) : value);
}

void LabeledProgressBar::initialize() {
    ProgressBar::initialize();
    labelTextRenderer_ = add<ShadowLabel>(
        ShadowLabel::Options{.align = TextAlign::Center, .direction = TextDirection::Ltr, .fontSize = 0.65});
}

void LabeledProgressBar::layoutChildren() {
    ProgressBar::layoutChildren();
    labelTextRenderer_->setText(formatValueFactory ? formatValueFactory(value(), minimum(), maximum())
                                                   : StrUtils::getNumber(base::roundToInt(value())));
    // The pivot depends on the text's size, so it follows setText.
    labelTextRenderer_->alignPivot();
    labelTextRenderer_->setPosition(padding().inside(size()).center() + labelOffset);
}

Rect LabeledProgressBar::fillArea() const {
    const Rect room = ProgressBar::fillArea();
    // The inner rectangle is relative to the room, so its origin is added back: 10 plus an inset
    // of 4 starts the fill at 14.
    const Rect inner = fillPadding.inside({room.width, room.height});
    return {room.x + inner.x, room.y + inner.y, inner.width, inner.height};
}

} // namespace client
