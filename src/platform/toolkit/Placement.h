#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace platform {

/// The reading direction, which decides what `start` and `end` mean. Controls that are laid out already stay as they
/// are.
bool isRightToLeft();
void setRightToLeft(bool rightToLeft);

/// `Justify` stretches an item over the room that there is.
enum class HAlign { Left, Center, Right, Start, End, Justify };
enum class VAlign { Top, Middle, Bottom, Justify };

/// The share of the spare room that goes before an item: 0, 0.5 or 1.
double alignFactor(HAlign align);
double alignFactor(VAlign align);

struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Insets all(double inset) { return {inset, inset, inset, inset}; }
    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    /// What is left of a box of that size at the origin.
    Rect inside(Size size) const { return {left, top, size.width - horizontal(), size.height - vertical()}; }
    bool operator==(const Insets&) const = default;
};

/// Where a control sits in its group: distances from the group's edges, and offsets from its middle.
/// Two opposite edges stretch the control; an axis without an anchor leaves it where it is.
struct Anchor {
    std::optional<double> top;
    std::optional<double> bottom;
    std::optional<double> left;
    std::optional<double> right;
    /// The edges at which reading starts and ends.
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> centerX;
    std::optional<double> centerY;
    /// Given to the control once, when the anchor is set; these work under every layout.
    std::optional<double> width;
    std::optional<double> height;

    static Anchor fill(double inset = 0) { return {inset, inset, inset, inset}; }
    static Anchor center(double dx = 0, double dy = 0) { return {.centerX = dx, .centerY = dy}; }
    bool operator==(const Anchor&) const = default;
};

} // namespace platform
