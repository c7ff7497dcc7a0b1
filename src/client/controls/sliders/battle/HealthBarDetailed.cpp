/*
 * Adds a number to the levelled bar, shown and hidden together with the fill. The label lies in
 * the field view's text container, so it is disposed here too.
 */
#include "client/controls/sliders/battle/HealthBarDetailed.h"

#include "base/Numbers.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/views/BattleFieldView.h"

namespace client {
namespace {

/// Players see health in these many points for each unit of the simulation.
constexpr double POINTS_PER_HEALTH = 400;

} // namespace

void HealthBarDetailed::setUp() {
    // The size must be set before the base setUp, which cuts the pieces to it.
    size_ = {90, 18};
    HealthBarLeveled::setUp();
    label_ = fieldView_.guiTextsContainer->add<ShadowLabel>(
        ShadowLabel::Options{.align = TextAlign::Left, .direction = TextDirection::Ltr, .fontSize = 0.45});
    label_->setVisible(false);
}

void HealthBarDetailed::setPosition(Point position) {
    HealthBarLeveled::setPosition(position);
    // Side 0 has its number lower, the other side above the bar. At x 100 the text starts at 61.
    label_->setPosition(position.x - size_.width / 2 + 6, position.y + (options_.side == 0 ? 8 : -24));
}

void HealthBarDetailed::showValue() {
    HealthBarLeveled::showValue();
    label_->setVisible(isDamaged());
    // A value of 2.5 reads as 1000.
    if (isDamaged())
        label_->setText(std::to_string(base::roundToInt(value() * POINTS_PER_HEALTH)));
}

void HealthBarDetailed::onDispose() {
    label_->dispose();
    HealthBarLeveled::onDispose();
}

} // namespace client
