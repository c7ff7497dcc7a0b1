#pragma once

// Private to this folder: what a `TextLayout` holds.

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

namespace platform {

struct TextLayout::Shaped {
    /// We place the lines ourselves, because a fall-back font would otherwise make its lines much taller than the rest.
    struct Line {
        PangoLayoutLine* glyphs = nullptr;
        Rect box{};
        Rect ink{};
        double baseline = 0;
        /// Where Pango would have put the line.
        int pangoLeft = 0;

        TextDirection direction() const {
            return glyphs->resolved_dir == PANGO_DIRECTION_RTL ? TextDirection::Rtl : TextDirection::Ltr;
        }
    };

    TextFormat format;
    double maxWidth = UNLIMITED;
    PangoLayoutPtr layout;
    std::vector<Line> lines{};
    double width = 0;
    double alignFactor = 0;

    void placeLines();
    int clampedIndex(std::size_t index) const;
    const Line& lineAt(std::size_t index) const;
};

} // namespace platform
