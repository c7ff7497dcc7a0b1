#pragma once

#include "platform/display/Bitmap.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// Rasterised text, with a clear margin round it.
struct TextBitmap {
    /// Empty for a text without ink.
    Bitmap pixels;
    /// Where the top left pixel lies from the text's top left corner, in pixels. Glows and tall glyphs make it
    /// negative.
    int left = 0;
    int top = 0;
    /// Pixels to a stage unit; lower than asked for when the text would not fit a texture.
    double density = 1;

    /// Paints the glow, and then the shadow, behind what is there. The bitmap must have room for them.
    void addEffects(const TextGlow& glow, const TextShadow& shadow);
};

} // namespace platform
