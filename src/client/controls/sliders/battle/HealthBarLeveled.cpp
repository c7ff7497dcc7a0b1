/*
 * Adds a level badge beside the bar, whose place and visibility both depend on whether the unit is
 * damaged.
 */
#include "client/controls/sliders/battle/HealthBarLeveled.h"

namespace client {
namespace {

constexpr int HIGHEST_BADGE = 13;
constexpr double BADGE_HEIGHT = 28;

} // namespace

void HealthBarLeveled::setUp() {
    HealthBar::setUp();
    // Level 15 takes the picture for 13, and level 0 the one for 1.
    badge_ = addPiece(fmt::format("level-{}", std::clamp(options_.level, 1, HIGHEST_BADGE)));
    badge_->setHeight(BADGE_HEIGHT);
    badge_->setScaleX(badge_->scaleY());
}

void HealthBarLeveled::setPosition(Point position) {
    HealthBar::setPosition(position);
    // Beside a visible bar the badge lies wholly to its left; alone, it is centred on the unit.
    const double toLeftEdge = isDamaged() ? size_.width / 2 + badge_->width() : badge_->width() / 2;
    badge_->setPosition(position.x - toLeftEdge, position.y - 7);
}

void HealthBarLeveled::showValue() {
    HealthBar::showValue();
    badge_->setVisible(isDamaged() || options_.side > 0);
}

void HealthBarLeveled::onDispose() {
    badge_->dispose();
    HealthBar::onDispose();
}

} // namespace client
