#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/Button.h"

namespace client {

/// A small button for badges and for marks such as "+" and "?".
class IndicatorButton : public Button {
public:
    using Button::Button;

    /// While this is set, any label that is given shows as "!".
    bool fixed = false;

    void setLabel(std::string label) override { Button::setLabel(fixed ? "!" : std::move(label)); }

protected:
    void setUp() override;
    void initialize() override;
};

} // namespace client
