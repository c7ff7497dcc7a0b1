#pragma once

#include "client/controls/texts/RTLLabel.h"

namespace client {

/// Text with an outline and a drop shadow, readable on any background. The default label of every control.
class ShadowLabel : public RTLLabel {
public:
    ShadowLabel() : ShadowLabel(Options{}) {}
    explicit ShadowLabel(const Options& options);
};

} // namespace client
