/*
 * Shows the player's amount of one resource on a bar, with an icon at one end and optionally a
 * plus button at the other. `setUp` makes the parts; `initialize` places them and, if the options
 * ask for it, follows the player's resources once the app is loaded. Changes of the value pass
 * through `setData`. A win of this resource is played in order: the bar drops by the won count,
 * the items fly to the icon, and `punch` then counts up to the current amount.
 */
#include "client/controls/indicators/Indicator.h"

#include "base/Numbers.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/tooltips/BaseTooltip.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/models/vo/BattleData.h"
#include "core/Game.h"
#include "core/constants/ExchangeType.h"

namespace client {

using namespace core::ResourceType;

void Indicator::setUp() {
    SimpleLayoutButton::setUp();
    setName(fmt::format("indicator-{}", type()));
    setSize(180, 64);
    // The icon and the button stand out past the rectangle.
    setQuickHitArea(false);

    progressBar_ = add<LabeledProgressBar>(Anchor::fill());
    progressBar_->setMaximum(UNLIMITED);
    progressBar_->setQuickHitArea(true);
    progressBar_->setEnabled(false);
    // Without a bar only the regular fill goes: the disabled bar keeps its neutral one.
    if (!options_.hasProgressbar)
        progressBar_->setFillSkin(nullptr);
    iconDisplay_ = add<ImageLoader>();
}

void Indicator::initialize() {
    SimpleLayoutButton::initialize();
    // Places a square part so that it sticks out past one end by the bar's height. At a height of
    // 64 the icon is 88 wide and starts at -64, so it covers the first 24 units of the bar.
    const auto atEnd = [this](bool left, double side) {
        Anchor anchor{.centerY = 0, .width = side, .height = side};
        (left ? anchor.left : anchor.right) = -height();
        return anchor;
    };
    const bool iconAtLeft = options_.direction == TextDirection::Ltr;
    // A source that was set before initialization is kept.
    if (!iconDisplay_->source())
        iconDisplay_->setSource(getTexture(fmt::format("res-{}", type())));
    iconDisplay_->setAnchor(atEnd(iconAtLeft, height() + 24));
    if (options_.hasIncreaseButton)
        add<IndicatorButton>({.label = "+", .name = "increase"}, atEnd(!iconAtLeft, height() + 12))
            ->on(Event::TRIGGERED, this, &Indicator::increaseButton_triggeredHandler);

    if (!options_.autoApdate)
        return;
    // The amounts are not read before loading has finished; until then a single event is awaited.
    if (appModel().isLoaded())
        follow();
    else
        appModel().loadingManager->once(LoadingEvent::LOADED, this, &Indicator::follow);
}

void Indicator::setData(double minimum, double value, double maximum, Seconds changeDuration) {
    // `CURRENT` is a marker and not an amount, so it must be replaced before the clamping.
    if (value == CURRENT)
        value = currentAmount();
    // Between 0 and 100, a value of 130 becomes 100 if the bar clamps and stays 130 if it does
    // not. `value_` holds the target at once, even while the bar is still moving towards it.
    value_ = progressBar_->clampValue ? std::min(maximum, std::max(minimum, value)) : value;
    progressBar_->setMinimum(minimum);
    progressBar_->setMaximum(maximum);

    // A tween still running would go on overwriting the new value.
    progressBar_->stopTweens();
    if (changeDuration <= 0s)
        return progressBar_->setValue(value_);
    tween(*progressBar_, changeDuration, Ease::InOut).value(progressBar_->value(), value_, [this](double shown) {
        progressBar_->setValue(shown);
    });
}

void Indicator::addResourceAnimation(const Achievement& won) {
    // Cards have no indicator among these cases, so the one for soft currency starts their flight.
    // Other indicators that hear of the same win do nothing.
    if (isCard(won.type) && type() == R3_CURRENCY_SOFT) {
        restartSound("card-r-0");
        // The cards' tab of the dashboard, on the stage as it is drawn for a tall phone.
        const Rect cardsTab{320, 1900};
        navigator().addAnimation({.from = won.position,
                                  .texture = getTexture("res-cards"),
                                  .count = won.count,
                                  .zone = cardsTab,
                                  .delay = won.delay});
    } else if (won.type == type()) {
        // The amount read here counts the win already, so it is taken off until the items land.
        // With 120 held and 20 won, the bar shows 100 and `punch` brings it back to 120. A
        // negative result shows as 0.
        setData(minimum(), std::max(0, base::wrapSub(currentAmount(), won.count)), maximum());
        after(won.delay, [this, won] { flyIn(won.position, won.count); });
    }
}

void Indicator::punch() {
    restartSound(fmt::format("res-hide-{}", type()));
    // The amount is read again on arrival, so a change made during the flight is included.
    setData(minimum(), CURRENT, maximum(), 1s);
    tween(*iconDisplay_, 0.5s, Ease::OutBack).from(Prop::scale, 1.5).to(Prop::scale, 1);
}

void Indicator::trigger() {
    SimpleLayoutButton::trigger();
    // These types explain themselves in a tooltip; a tap on any other is left to the owner through
    // "select".
    const bool explained = (type() >= R1_XP && type() <= R4_CURRENCY_HARD) || type() == R6_TICKET;
    if (!explained)
        return dispatch(Event::SELECT);
    // Above the popups too, since some of them have indicators.
    navigator().parent()->add<BaseTooltip>(BaseTooltip::Options{
        .message = loc(fmt::format("tooltip_indicator_{}", type())), .position = iconDisplay_->boundsOnStage()});
}

void Indicator::onAddedToStage() {
    SimpleLayoutButton::onAddedToStage();
    if (!latestBattle() || latestBattle()->outcomes.empty())
        return;
    // Whoever adds the indicator may still be setting it up.
    after(0s, [this] {
        // The win changes the bar and needs the icon in its place, so initialization is forced to
        // happen first.
        initializeNow();
        // Rewards start half a second apart by their position: position 0 after 0.1 seconds,
        // position 2 after 1.1.
        if (const auto won = takeBattleOutcome([this](const RewardData& reward) { return reward.key == type(); }))
            addResourceAnimation({{won->x, won->y}, won->key, won->value, won->position * 0.5s + 0.1s});
    });
}

int Indicator::currentAmount() const {
    // Stars are not read from the player's resources but from the count of their exchange, and are
    // 0 while that does not exist.
    if (type() != R17_STARS)
        return player().getResource(type());
    const auto stars = exchanger().items.get(core::ExchangeType::C104_STARS);
    return stars ? stars->numExchanges : 0;
}

void Indicator::follow() {
    navigator().on(StackNavigator::ACHIEVE_RESOURCE, this, [this](const Event& event) {
        if (const auto& won = event.data<Achievement>(); !isBook(won.type))
            addResourceAnimation(won);
    });
    player().resources.on(Event::CHANGE, this, [this](const core::CoreEvent& event) {
        // No duration is passed, so a plain change of the resource shows at once and ends a count
        // that is still running.
        if (event.key == type())
            setData(minimum(), CURRENT, maximum());
    });
    setData(minimum(), CURRENT, maximum());
}

void Indicator::flyIn(Point from, int count) {
    restartSound(fmt::format("res-show-{}", type()));
    navigator().addAnimation({.from = from,
                              .texture = getTexture(fmt::format("res-{}", type())),
                              .count = count,
                              .zone = stage() ? iconDisplay_->boundsOnStage() : Rect{from.x, from.y - 500, 2, 2},
                              .delay = 0.02s,
                              .completeCallback = [weak = Weak<Indicator>(base::ref(*this))] {
                                  // The flight can outlast the indicator, so it holds a weak
                                  // reference. One that is still referenced but already disposed
                                  // is skipped too.
                                  if (const auto indicator = weak.lock(); indicator && !indicator->isDisposed())
                                      indicator->punch();
                              }});
}

void Indicator::increaseButton_triggeredHandler() {
    navigator().gotoShop(type());
    dispatch(Event::SELECT);
}

} // namespace client
