#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "core/exchanges/ExchangeItem.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// A button of the home page that shows whether something can be collected; its background pulses while it can.
class CollectableButton : public SimpleLayoutButton {
public:
    /// One of the `CHEST_STATE_` codes of `ExchangeItem`.
    int state() const { return state_; }
    /// Builds the button anew from the present data.
    virtual void update() { reset(); }
    void setCurrentState(State touchState) override;

protected:
    void initialize() override;
    /// Makes the background, or gives the one that is there the texture of the state.
    virtual void backgroundFactory();
    /// Makes the icon, unless there is one.
    virtual void iconFactory(Texture image);
    /// Disposes every part.
    virtual void reset();
    bool isReady() const { return state_ == core::ExchangeItem::CHEST_STATE_READY; }

    int state_ = core::ExchangeItem::CHEST_STATE_WAIT;
    Ref<ImageLoader> backgroundDisplay_;
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
