#pragma once

// Private to the renderer: one run of quads that it keeps from frame to frame, and what its pixels hold.

#include "platform/display/DrawList.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

/// A run of quads that stayed the same from frame to frame, drawn once into a texture of the list's size and then put
/// in their place in a few quads. One that begins the list holds the clear colour too.
struct Layer {
    /// Draws the list's quads from `first` to `end` into the bound frame buffer, with the list's bottom left corner at
    /// its own.
    using DrawQuads = std::function<void(std::size_t first, std::size_t end)>;

    GLuint texture = 0;
    GLuint frame = 0;
    int width = 0;
    int height = 0;
    /// The quads of the last list that it holds; none when they are as many as it begins with.
    std::size_t first = 0;
    std::size_t end = 0;
    /// Where its pixels hide all that lies beneath them, and where they let some of it show, in whole pixels from the
    /// top left; nothing is put where it holds nothing.
    std::vector<Rect> solid;
    std::vector<Rect> seeThrough;
    /// Whether it was drawn over the clear colour, which it then holds in every pixel.
    bool opaque = false;
    /// Whether it is to be drawn in this frame.
    bool renew = false;

    bool holds() const { return end > first; }
    void drop() { first = end = 0; }

    /// Draws its quads into it, over `background`, and finds where it is solid and where it holds nothing.
    void keep(const DrawList& list, std::array<float, 4> background, const DrawQuads& drawQuads);
    /// Copies the whole of it, when it holds the clear colour and nothing is drawn before it, at the list's bottom left
    /// corner at a pixel: the software renderer copies it for less than it draws it.
    void copyWhole(const DrawList& list, int left, int bottom) const;
};

} // namespace platform
