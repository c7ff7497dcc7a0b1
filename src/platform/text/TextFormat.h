#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

/// The order of a paragraph. Runs of the other script keep their own order inside it.
enum class TextDirection { Ltr, Rtl };

/// A halo round the glyphs; a strong one reads as an outline. Off while `blur` is 0.
struct TextGlow {
    Color color = 0;
    double blur = 0;     ///< How far it spreads, in stage units.
    double strength = 1; ///< Multiplies the blurred coverage.

    bool operator==(const TextGlow&) const = default;
};

/// A hard copy of the glyphs and their glow, straight below them. Off while `distance` is 0.
struct TextShadow {
    Color color = 0;
    double distance = 0;

    bool operator==(const TextShadow&) const = default;
};

/// How a text looks: `{.size = 44, .color = 0xF0FFFF, .align = TextAlign::Center}`. Lengths are in stage units.
struct TextFormat {
    /// A name given to `Fonts::add`, or several with commas. An unknown name means the first family added.
    std::string fontFamily;
    double size = 24;
    Color color = 0;
    bool bold = true;
    TextAlign align = TextAlign::Left;
    /// Where the last line of each justified paragraph goes.
    TextAlign lastAlign = TextAlign::Left;
    TextDirection direction = TextDirection::Ltr;
    /// Each paragraph runs the way of its first letter, and `direction` counts only for a text without letters.
    /// A wrapping text that starts against `direction` also keeps to the other side.
    bool autoDirection = false;
    bool wordWrap = false;
    /// Cuts an unwrapped line that does not fit, and ends it with an ellipsis.
    bool truncate = false;
    /// Extra space between lines; may be negative.
    double leading = 0;
    /// Reads `<br>` and `<font color="#RRGGBB">`. Never turn it on for what a player wrote.
    bool markup = false;
    TextGlow glow;
    TextShadow shadow;

    /// The side of a wider box that the text keeps to: 0 left, 0.5 middle, 1 right.
    double alignFactor() const {
        const TextAlign side = align == TextAlign::Justify ? lastAlign : align;
        if (side == TextAlign::Center)
            return 0.5;
        if (side == TextAlign::Justify)
            return direction == TextDirection::Rtl ? 1 : 0;
        return side == TextAlign::Right ? 1 : 0;
    }

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
