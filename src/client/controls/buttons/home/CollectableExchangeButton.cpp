/*
 * Rebuilds the button from the state of its exchange item and runs a countdown while that item is
 * busy. Ticks of the time manager only refresh the countdown until the item leaves the busy state,
 * when update() builds everything anew. The end of an interaction with an item of the same type
 * does that too.
 */
#include "client/controls/buttons/home/CollectableExchangeButton.h"

#include "client/controls/texts/CountdownLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/TimeManager.h"

namespace client {

using core::ExchangeItem;

void CollectableExchangeButton::initialize() {
    CollectableButton::initialize();
    timeManager().on(Event::CHANGE, this, &CollectableExchangeButton::timeManager_changeHandler);
    exchangeManager().on(ExchangeManager::END_INTERACTION, this,
                         &CollectableExchangeButton::exchangeManager_endInteractionHandler);
}

void CollectableExchangeButton::update() {
    CollectableButton::update();
    // Set after the base has cleared the old parts and before backgroundFactory(), which picks its
    // texture by this state.
    state_ = exchange_->getState(timeManager().now());
    backgroundFactory();
    if (state_ != ExchangeItem::CHEST_STATE_BUSY)
        return;
    countdownDisplay_ = add<CountdownLabel>(Anchor{.bottom = 8, .start = 8, .end = 120});
    countdownDisplay_->setTouchable(false);
    // The time left: an expiry at 1000 seen at 940 starts the countdown at 60.
    countdownDisplay_->setTime(exchange_->expiredAt - timeManager().now());
}

void CollectableExchangeButton::reset() {
    CollectableButton::reset();
    // The label was disposed with the other children; a reference kept here would let the next
    // tick write to it.
    countdownDisplay_ = nullptr;
}

void CollectableExchangeButton::timeManager_changeHandler() {
    // Without a countdown the item was not busy at the last build, so a tick has nothing to
    // refresh.
    if (!countdownDisplay_)
        return;
    if (exchange_->getState(timeManager().now()) == ExchangeItem::CHEST_STATE_BUSY)
        countdownDisplay_->setTime(exchange_->expiredAt - timeManager().now());
    else
        update();
}

void CollectableExchangeButton::exchangeManager_endInteractionHandler(const Event& event) {
    const auto* item = event.dataIf<ExchangeItem>();
    if (item && exchange_ && item->type == exchange_->type)
        update();
}

} // namespace client
