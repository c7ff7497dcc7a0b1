// What a kept layer's solid pixels hide is left out of the quads drawn beneath it: a rectangle drawn straight becomes
// the few rectangles around them, each showing the same pixels of its page as before.

#include "platform/display/HiddenCut.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace platform {
namespace {

/// A rectangle of a quad, in pixels from the top left, with the place on its page of its top left and bottom right.
struct Piece {
    float left, top, right, bottom;
    float u0, v0, u1, v1;
};

/// Answers whether the quad is a rectangle that shows its page upright, and so can be cut into rectangles.
bool isUpright(const DrawList::Vertex* corners) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = std::tie(corners[0], corners[1], corners[2], corners[3]);
    return topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
           topRight.x == bottomRight.x && topLeft.x < topRight.x && topLeft.y < bottomLeft.y &&
           topLeft.v == topRight.v && bottomLeft.v == bottomRight.v && topLeft.u == bottomLeft.u &&
           topRight.u == bottomRight.u && topLeft.tint == topRight.tint && topLeft.tint == bottomLeft.tint &&
           topLeft.tint == bottomRight.tint;
}

/// Cuts what `hidden` covers out of the pieces. Where a cut runs, the place on the page is found along the piece, so
/// what is left shows the same pixels.
void cutOut(std::vector<Piece>& pieces, const Rect& hidden) {
    const auto left = static_cast<float>(hidden.x);
    const auto top = static_cast<float>(hidden.y);
    const auto right = static_cast<float>(hidden.right());
    const auto bottom = static_cast<float>(hidden.bottom());
    for (std::size_t index = pieces.size(); index-- > 0;) {
        const Piece piece = pieces[index];
        if (left >= piece.right || right <= piece.left || top >= piece.bottom || bottom <= piece.top)
            continue;
        const auto uAt = [&](float x) {
            return piece.u0 + (x - piece.left) / (piece.right - piece.left) * (piece.u1 - piece.u0);
        };
        const auto vAt = [&](float y) {
            return piece.v0 + (y - piece.top) / (piece.bottom - piece.top) * (piece.v1 - piece.v0);
        };
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
        // Above and below the hidden rectangle the piece keeps its width; beside it, only the height between.
        const float middleTop = std::max(top, piece.top);
        const float middleBottom = std::min(bottom, piece.bottom);
        const float middleV0 = middleTop == piece.top ? piece.v0 : vAt(middleTop);
        const float middleV1 = middleBottom == piece.bottom ? piece.v1 : vAt(middleBottom);
        if (top > piece.top)
            pieces.push_back({piece.left, piece.top, piece.right, top, piece.u0, piece.v0, piece.u1, vAt(top)});
        if (bottom < piece.bottom)
            pieces.push_back(
                {piece.left, bottom, piece.right, piece.bottom, piece.u0, vAt(bottom), piece.u1, piece.v1});
        if (left > piece.left)
            pieces.push_back({piece.left, middleTop, left, middleBottom, piece.u0, middleV0, uAt(left), middleV1});
        if (right < piece.right)
            pieces.push_back({right, middleTop, piece.right, middleBottom, uAt(right), middleV0, piece.u1, middleV1});
    }
}

} // namespace

void cutHidden(const DrawList& list, std::span<const Layer> layers, std::vector<DrawList::Vertex>& vertices,
               std::vector<std::size_t>& starts) {
    starts.clear();
    const std::size_t quads = list.vertices.size() / 4;
    // The solid rectangles of the layers put after each stretch of quads drawn straight.
    std::vector<const Layer*> held;
    for (const Layer& layer : layers)
        if (layer.holds() && !layer.solid.empty())
            held.push_back(&layer);
    if (held.empty())
        return;
    std::ranges::sort(held, {}, &Layer::first);

    std::vector<DrawList::Vertex> cut;
    cut.reserve(list.vertices.size());
    starts.assign(quads + 1, 0);
    std::vector<Piece> pieces;
    bool changed = false;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        starts[quad] = cut.size() / 4;
        const DrawList::Vertex* corners = &list.vertices[quad * 4];
        const auto above = std::ranges::find_if(held, [&](const Layer* layer) { return layer->first > quad; });
        const bool inLayer = std::ranges::any_of(
            layers, [&](const Layer& layer) { return layer.holds() && layer.first <= quad && quad < layer.end; });
        if (above == held.end() || inLayer || !isUpright(corners)) {
            cut.insert(cut.end(), corners, corners + 4);
            continue;
        }
        pieces.assign(1, {corners[0].x, corners[0].y, corners[3].x, corners[3].y, corners[0].u, corners[0].v,
                          corners[3].u, corners[3].v});
        for (auto layer = above; layer != held.end() && !pieces.empty(); ++layer)
            for (const Rect& hidden : (*layer)->solid)
                cutOut(pieces, hidden);
        if (pieces.size() == 1 && pieces[0].left == corners[0].x && pieces[0].top == corners[0].y &&
            pieces[0].right == corners[3].x && pieces[0].bottom == corners[3].y) {
            cut.insert(cut.end(), corners, corners + 4);
            continue;
        }
        changed = true;
        const Pixel tint = corners[0].tint;
        for (const Piece& piece : pieces)
            cut.insert(cut.end(), {{piece.left, piece.top, piece.u0, piece.v0, tint},
                                   {piece.right, piece.top, piece.u1, piece.v0, tint},
                                   {piece.left, piece.bottom, piece.u0, piece.v1, tint},
                                   {piece.right, piece.bottom, piece.u1, piece.v1, tint}});
    }
    starts[quads] = cut.size() / 4;
    if (!changed) {
        starts.clear();
        return;
    }
    vertices = std::move(cut);
}

} // namespace platform
