#pragma once

#include "platform/toolkit/Layout.h"

namespace platform {

/// Places each control by its `Anchor` and leaves everything else where it is. Groups start with this layout.
class AnchorLayout final : public Layout {
public:
    Size measure(const Items& items, std::optional<double> width, std::optional<double> height) const override;
    void arrange(const Items& items, Size area) const override;
};

} // namespace platform
