#pragma once

#include "client/controls/tooltips/BaseTooltip.h"

namespace client {

/// A speech bubble with buttons named "accept" and "decline". Sends "select" or "cancel"; the listener closes it.
class ConfirmTooltip : public BaseTooltip {
public:
    ConfirmTooltip(const Options& options, bool hasDecline) : BaseTooltip(options), hasDecline_(hasDecline) {
        closeOnStage = false;
    }

protected:
    void initialize() override;
    double footerHeight() const override { return 116; }

private:
    bool hasDecline_;
};

} // namespace client
