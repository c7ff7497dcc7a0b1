#pragma once

#include "client/controls/texts/ShadowLabel.h"

namespace client {

/// Counts the last seconds down in large, ever redder digits, and then goes. It stands on its position.
class LastSecondsToast : public ShadowLabel {
public:
    static constexpr int SECONDS = 10;

    LastSecondsToast();

protected:
    void setUp() override;

private:
    void step();

    int shown_ = 0;
};

} // namespace client
