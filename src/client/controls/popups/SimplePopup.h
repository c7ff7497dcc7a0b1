#pragma once

#include "client/controls/popups/AbstractPopup.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// A popup with the framed background.
class SimplePopup : public AbstractPopup {
protected:
    void initialize() override;
    void transitionInCompleted() override;
    /// For the content that shows only once the popup stands in its box.
    virtual void showElements() {}

    double padding_ = 36;
    Ref<ImageLoader> skin_;
};

} // namespace client
