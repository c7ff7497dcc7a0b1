#include "client/controls/texts/ShadowLabel.h"

namespace client {
namespace {

TextFormat withShadow(TextFormat format, Color color) {
    format.glow = {.color = color, .blur = 0.03 * format.size, .strength = 0.1 * format.size};
    format.shadow = {.color = color, .distance = 0.03 * format.size};
    return format;
}

} // namespace

ShadowLabel::ShadowLabel(const Options& options)
    : RTLLabel(options, withShadow(formatOf(options), options.shadowColor)) {}

} // namespace client
