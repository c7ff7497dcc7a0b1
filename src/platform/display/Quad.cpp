/*
 * Fills its local bounds with one colour, and asks for a new picture only when the colour or the
 * size really changes.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

#include <utility>

namespace platform {

void Quad::setColor(Color color) {
    if (std::exchange(color_, color) != color)
        requestRedraw();
}

void Quad::render(Painter& painter) {
    painter.fill(localBounds(), color_);
}

void Quad::setNaturalSize(Size size) {
    if (std::exchange(size_, size) == size)
        return;
    requestRedraw();
    onExtentChanged();
}

} // namespace platform
