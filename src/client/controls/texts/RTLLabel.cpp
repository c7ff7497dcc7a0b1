/*
 * Turns the options into a text format before the label is built, filling in theme and locale
 * defaults for what was left unset. The format is fixed at construction.
 */
#include "client/controls/texts/RTLLabel.h"

#include "base/Numbers.h"
#include "client/themes/MainTheme.h"

namespace client {

RTLLabel::RTLLabel(const Options& options, const TextFormat& format) : Label(options.text, format) {
    setTouchable(options.touchable);
}

int RTLLabel::resolveSize(double fontSize) {
    if (fontSize == 0)
        return MainTheme::gameFontSize;
    // So 0.5 is half the game's size, while 4 is already 4 units. A fraction is dropped from the
    // result.
    return base::toInt(fontSize < 4 ? fontSize * MainTheme::gameFontSize : fontSize);
}

Color RTLLabel::resolveColor(Color color) {
    return color == DEFAULT_TEXT_COLOR ? MainTheme::PRIMARY_TEXT_COLOR : color;
}

TextFormat RTLLabel::formatOf(const Options& options) {
    // Used only where an option is unset; lastAlign falls back to this side too, not to the chosen
    // align.
    const TextAlign start = isRightToLeft() ? TextAlign::Right : TextAlign::Left;
    return {.fontFamily = MainTheme::FONT_NAME,
            .size = static_cast<double>(resolveSize(options.fontSize)),
            .color = resolveColor(options.color),
            .align = options.align.value_or(start),
            .lastAlign = options.lastAlign.value_or(start),
            .direction = options.direction.value_or(isRightToLeft() ? TextDirection::Rtl : TextDirection::Ltr),
            .wordWrap = options.wordWrap,
            .truncate = options.truncate,
            .leading = options.leading,
            .markup = options.markup};
}

} // namespace client
