/*
 * Shows an amount in whole units as a springing fill, a drop with the number and a paler fill that
 * runs ahead. The layout pass does the work: it compares the width and value with those last shown
 * and restarts the tweens only if one differs. Both fills and the drop get their ends from endOf,
 * so they agree on where a unit lies.
 */
#include "client/controls/sliders/battle/ElixirBar.h"

#include "base/Numbers.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/battle/BattleField.h"

#include <utility>

namespace client {
namespace {

constexpr int FULL = core::ElixirUpdater::MAX_VALUE;
constexpr double HEIGHT = 48;
constexpr Seconds SPRING_TIME = 0.8s;
/// Fixed, whatever the bar's width.
constexpr double SEPARATOR_SPACING = 90;

} // namespace

void ElixirBar::setValue(double value) {
    update(value_, base::toInt(std::clamp<double>(value, 0, FULL)));
}

void ElixirBar::initialize() {
    VornsLayout::initialize();
    setName("elixir");
    setTouchable(false);
    setHeight(HEIGHT);
    setBackgroundSkin(makeSkin(MainTheme::backgroundSliderSkin(), MainTheme::SLIDER_SCALE9_GRID));

    // In a plain sprite the fills can grow every frame without having the bar laid out again.
    const auto fills = add<Sprite>();
    // The paler fill is added second and so lies over the solid one.
    for (Ref<Image>* fill : {&fill_, &realtimeFill_}) {
        *fill = fills->add<Image>(getTexture("theme/slider-fill-danger-skin"), MainTheme::SLIDER_SCALE9_GRID);
        (*fill)->setSize(0, HEIGHT);
    }
    fill_->setName("elixir-fill");
    realtimeFill_->setAlpha(0.4);
    separators_ = add<Sprite>();

    drop_ = add<LayoutGroup>(Anchor{.width = 90, .height = 96});
    drop_->setBackgroundSkin(make<Image>(getTexture("cards/elixir")));
    // With the pivot at half its width, the drop stands with its middle on the fill's end.
    drop_->alignPivot(0.5, 0.7);
    drop_->setY(HEIGHT / 2);
    count_ = drop_->add<ShadowLabel>({.fontSize = 0.9}, Anchor::center(0, 15));
}

void ElixirBar::layoutChildren() {
    const bool resized = std::exchange(shownWidth_, width()) != width();
    if (resized)
        placeSeparators();
    // The exchange comes before the `||` so that it runs even on a resize; the other way round,
    // shownValue_ would go stale. It starts empty, which differs from every number, so the first
    // layout shows even 0.
    if (std::exchange(shownValue_, value_) != value_ || resized)
        showValue();
    VornsLayout::layoutChildren();
}

void ElixirBar::placeSeparators() {
    // Without this, each resize would pile new lines on the old ones.
    separators_->disposeChildren();
    for (int units = 1; units < FULL; ++units) {
        const auto line = makeSkin(MainTheme::quadSkin(), MainTheme::QUAD_SCALE9_GRID, 0);
        line->setSize(3, HEIGHT);
        line->setX(SEPARATOR_SPACING * units);
        separators_->addChild(line);
    }
}

void ElixirBar::showValue() {
    const double end = endOf(value_);
    count_->setText(StrUtils::getNumber(value_));
    // A tween still under way would pull the drop towards the former amount.
    drop_->stopTweens();
    tween(*drop_, SPRING_TIME, Ease::OutElastic).to(Prop::x, end);
    fill_->stopTweens();
    // The spring overshoots. Past the bar's end it may, but a width below nothing would turn the fill over, drawn
    // mirrored out of the bar's start and over the next card.
    tween(*fill_, SPRING_TIME, Ease::OutElastic).value(fill_->width(), end, [this](double length) {
        fill_->setWidth(std::max(length, 0.0));
    });

    const core::ElixirUpdater& elixir = field_->elixirUpdater;
    const auto& speeds = field_->getDuration() > field_->getTime(1) ? elixir.finalSpeeds : elixir.normalSpeeds;
    // The speeds are per millisecond: 0.0005 makes 0.5 units a second, so the next unit takes 2
    // seconds.
    const double unitsPerSecond = 1000 * speeds.at(static_cast<std::size_t>(field_->side));
    realtimeFill_->stopTweens();
    // This fill jumps to the amount at once and creeps on from there, while the solid one springs
    // after it.
    realtimeFill_->setWidth(end);
    // The first test also keeps the division from meeting 0; a full bar has no next unit to creep
    // to.
    if (unitsPerSecond > 0 && value_ < FULL)
        tween(*realtimeFill_, Seconds(1 / unitsPerSecond)).to(Prop::width, endOf(value_ + 1));
}

double ElixirBar::endOf(int units) const {
    // Multiplying by the width first keeps the division in floating point; units / FULL alone
    // would be 0 for anything short of full.
    return width() * units / FULL;
}

} // namespace client
