#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"

#include <array>
#include <cstddef>
#include <vector>

namespace platform {

/// Turns what display objects draw into a draw list. Places are in the drawing object's own units.
class Painter {
public:
    /// What an object inherits from its ancestors. It may change the state; its parent restores it.
    struct State {
        /// From the object's units to pixels.
        Matrix matrix;
        double alpha = 1;
        bool additive = false;
        bool grey = false;
        /// In pixels.
        Rect clip;
    };

    /// Empties `list`, whose size is set, and starts on it with `density` pixels to the unit.
    Painter(DrawList& list, double density);

    State state;

    /// Draws nothing outside `area` from here on.
    void clipTo(const Rect& area);
    /// Moves the origin to the nearest pixel corner, which keeps text sharp.
    void snapToPixels();

    void draw(const Texture& texture, const Rect& target, Color tint = WHITE);
    /// Keeps the corners outside `grid` at their size times `cornerScale`, as far as the target has room for them.
    void drawNineSlice(const Texture& texture, const Rect& grid, const Rect& target, Color tint = WHITE,
                       Point cornerScale = {1, 1});
    void drawTiled(const Texture& texture, Size tile, const Rect& target, Color tint = WHITE);
    void fill(const Rect& target, Color color);
    void fillTriangle(Point a, Point b, Point c, Color color);
    void prime(TexturePage& page) { list_.primed.push_back(&page); }

private:
    using Corners = std::array<Point, 4>;

    /// Where a quad may draw, in pixels.
    struct Box {
        double left, top, right, bottom;

        bool isApartFrom(const Box& other) const;
        void unite(const Box& other);
    };
    /// The batch that a quad goes into, and how many quads of the list come after that batch.
    struct Place {
        DrawList::Batch& batch;
        std::ptrdiff_t laterQuads;
    };

    bool hidesAll(const Rect& target) const;
    void drawPart(const Texture& texture, const Rect& source, const Rect& target, Color tint);
    void addQuad(const Texture& texture, const Rect& pixels, const Corners& corners, Color tint);
    /// Counts a quad on `page` that covers `box` in the batch that it goes into: the last one, or an earlier one when
    /// nothing drawn after that lies under the quad.
    Place placeFor(TexturePage* page, bool grey, const Box& box);

    DrawList& list_;
    /// One for each batch: the box around its quads.
    std::vector<Box> boxes_;
};

} // namespace platform
