/*
 * Keeps the reading direction in one shared flag and turns alignments into shares of spare room.
 */
#include "platform/toolkit/Placement.h"

namespace platform {
namespace {

bool readsRightToLeft = false;

} // namespace

bool isRightToLeft() {
    return readsRightToLeft;
}

void setRightToLeft(bool rightToLeft) {
    readsRightToLeft = rightToLeft;
}

double alignFactor(HAlign align) {
    // The flag swaps these two: `End` gives 1 when reading left to right, `Start` when reading
    // right to left.
    if (align == HAlign::Start || align == HAlign::End)
        return (align == HAlign::End) != readsRightToLeft ? 1 : 0;
    return align == HAlign::Center ? 0.5 : align == HAlign::Right ? 1 : 0;
}

double alignFactor(VAlign align) {
    return align == VAlign::Middle ? 0.5 : align == VAlign::Bottom ? 1 : 0;
}

} // namespace platform
