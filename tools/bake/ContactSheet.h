#pragma once

#include "common/Atlas.h"

namespace bake {

struct SheetOptions {
    int width = 1600;
    /// Shows the pictures this many times smaller, as a small window does.
    int shrink = 1;
};

/// The frames side by side in their order, each above its name.
Image contactSheet(const std::vector<Frame>& frames, const SheetOptions& options);

} // namespace bake
