#pragma once

#include "client/controls/texts/CountdownLabel.h"

namespace client {

/// Counts down by itself to a moment of the server's clock, and stays at 0 from then on.
class OfferCountdown : public CountdownLabel {
public:
    explicit OfferCountdown(int expiredAt) : expiredAt_(expiredAt) {}

protected:
    void initialize() override;

private:
    void timeManager_changeHandler();

    int expiredAt_;
};

} // namespace client
