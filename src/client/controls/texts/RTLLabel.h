#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/Label.h"

namespace client {

/// As a text colour, stands for the theme's primary one.
constexpr Color DEFAULT_TEXT_COLOR = 1;

/// The game's general text. Unless told otherwise, it is aligned and runs the way of the locale as it was when the
/// label was made; a run of the other script keeps its own order inside it.
class RTLLabel : public Label {
public:
    struct Options {
        std::string text;
        Color color = DEFAULT_TEXT_COLOR;
        /// Only a `ShadowLabel` has a shadow.
        Color shadowColor = 0;
        std::optional<TextAlign> align;
        std::optional<TextDirection> direction;
        bool wordWrap = false;
        std::optional<TextAlign> lastAlign;
        /// 0 is the game's size, less than 4 a factor of it, and anything else stage units.
        double fontSize = 0;
        double leading = 0;
        /// Ends a line that does not fit the label's width with an ellipsis.
        bool truncate = false;
        /// Never for what a player wrote.
        bool markup = false;
        bool touchable = true;
    };

    RTLLabel() : RTLLabel(Options{}) {}
    explicit RTLLabel(const Options& options) : RTLLabel(options, formatOf(options)) {}

    /// What a `fontSize` or a `color` of the options stands for.
    static int resolveSize(double fontSize);
    static Color resolveColor(Color color);

protected:
    RTLLabel(const Options& options, const TextFormat& format);
    static TextFormat formatOf(const Options& options);
};

} // namespace client
