#pragma once

#include "client/controls/buttons/home/CollectableButton.h"

namespace client {

class CountdownLabel;

/// A collectable button that follows one exchange item, and counts down while that cools.
class CollectableExchangeButton : public CollectableButton {
public:
    /// An override sets `exchange_` first.
    void update() override;

protected:
    void initialize() override;
    void reset() override;

    std::shared_ptr<core::ExchangeItem> exchange_;
    Ref<CountdownLabel> countdownDisplay_;

private:
    void timeManager_changeHandler();
    void exchangeManager_endInteractionHandler(const Event& event);
};

} // namespace client
