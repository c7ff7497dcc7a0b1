#include "client/controls/texts/ShadowLabel.h"

namespace client {
namespace {

TextFormat withShadow(TextFormat format, Color color) {
    // Small text needs more than its share for the outline to fill a pixel in a small window.
    format.glow = {.color = color, .blur = 1.4 + 0.035 * format.size, .strength = 6};
    format.shadow = {.color = color, .distance = 0.045 * format.size};
    return format;
}

} // namespace

ShadowLabel::ShadowLabel(const Options& options)
    : RTLLabel(options, withShadow(formatOf(options), options.shadowColor)) {}

} // namespace client
