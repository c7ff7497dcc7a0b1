/*
 * Sets its time again whenever the time manager reports a change.
 */
#include "client/controls/texts/OfferCountdown.h"

#include "client/managers/TimeManager.h"

namespace client {

void OfferCountdown::initialize() {
    CountdownLabel::initialize();
    setName("countdown");
    timeManager().on(Event::CHANGE, this, &OfferCountdown::timeManager_changeHandler);
    // Shows the right time at once, without waiting for the next change.
    timeManager_changeHandler();
}

void OfferCountdown::timeManager_changeHandler() {
    setTime(expiredAt_ - timeManager().now());
}

} // namespace client
