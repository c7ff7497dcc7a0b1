/*
 * Makes a label in the plain font with the size and colour rules of RTLLabel: size 0 becomes the
 * game's size and colour 1 the primary one, while the default colour 0 stays 0.
 */
#include "client/controls/texts/LTRLable.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/themes/MainTheme.h"

namespace client {

LTRLable::LTRLable(const Options& options)
    : Label(options.text, {.fontFamily = options.fontFamily.empty() ? MainTheme::PLAIN_FONT_NAME : options.fontFamily,
                           .size = static_cast<double>(RTLLabel::resolveSize(options.fontSize)),
                           .color = RTLLabel::resolveColor(options.color),
                           .bold = false,
                           .align = options.align,
                           .wordWrap = options.wordWrap}) {}

} // namespace client
