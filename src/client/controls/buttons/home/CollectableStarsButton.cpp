#include "client/controls/buttons/home/CollectableStarsButton.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/indicators/Indicator.h"
#include "client/controls/texts/CountdownLabel.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/BattleData.h"
#include "core/constants/ResourceType.h"
#include "core/exchanges/Exchanger.h"

namespace client {

using core::ExchangeItem;
using core::ResourceType::R17_STARS;

namespace {

/// A horizontal offset from the middle, away from the icon at the end side.
double awayFromIcon(double offset) {
    return isRightToLeft() ? offset : -offset;
}

/// The star of the slider stands out 50 left of its bar, whichever side the icon takes.
Anchor sliderPlace() {
    if (isRightToLeft())
        return {.left = 190, .right = 26, .centerY = -4, .height = 56};
    return {.left = 76, .right = 140, .centerY = -4, .height = 56};
}

} // namespace

void CollectableStarsButton::initialize() {
    CollectableExchangeButton::initialize();
    // Stars won while the chest takes none must not fly into it later.
    navigator().on(StackNavigator::ACHIEVE_RESOURCE, this, [this] {
        if (state_ != ExchangeItem::CHEST_STATE_WAIT)
            takeBattleOutcome([](const RewardData& reward) { return reward.key == R17_STARS; });
    });
}

void CollectableStarsButton::update() {
    exchange_ = exchanger().items.get(core::ExchangeType::C104_STARS);
    if (!exchange_)
        return;
    CollectableExchangeButton::update();
    if (state_ == ExchangeItem::CHEST_STATE_WAIT)
        sliderFactory();
    iconFactory(getTexture("home/gift"));
    if (countdownDisplay_)
        addChild(countdownDisplay_);
    if (state_ != ExchangeItem::CHEST_STATE_WAIT)
        titleFactory();
}

void CollectableStarsButton::sliderFactory() {
    const auto slider =
        add<Indicator>({.type = R17_STARS, .hasProgressbar = true, .hasIncreaseButton = false}, sliderPlace());
    slider->progressBar().formatValueFactory = LabeledProgressBar::formatFraction;
    slider->setData(0, Indicator::CURRENT, ExchangeItem::FULL_STARS);
}

void CollectableStarsButton::titleFactory() {
    if (isReady())
        add<ShadowLabel>({.text = loc("open_label"), .fontSize = 1.1}, Anchor::center());
    else
        add<ShadowLabel>({.text = loc("nextin_label"), .fontSize = 0.6}, Anchor{.top = 4, .centerX = awayFromIcon(56)});
}

} // namespace client
