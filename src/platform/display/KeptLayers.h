#pragma once

// Private to the renderer: which runs of quads it keeps in layers from frame to frame.

#include "platform/display/Layer.h"

#include <array>
#include <cstddef>
#include <vector>

namespace platform {

class TexturePage;

/// What, beside its corners, decides how a quad is drawn.
struct QuadKey {
    const TexturePage* page;
    bool grey;
    Rect clip;
    bool shrunk;
    bool operator==(const QuadKey&) const = default;
};

/// Follows the lists from frame to frame, and keeps the runs of quads that stay the same in a few layers: a layer is
/// drawn once, and then put in the run's place as long as the run stays as it is.
class KeptLayers {
public:
    /// Where the rectangles of a held layer begin among the frame's quads: the solid ones, then the others.
    struct Put {
        const Layer* layer;
        std::size_t solid;
        std::size_t seeThrough;
    };

    KeptLayers() = default;
    KeptLayers(const KeptLayers&) = delete;
    KeptLayers& operator=(const KeptLayers&) = delete;
    ~KeptLayers();

    /// Takes the next list, with the key of each of its quads and the pages whose pixels changed since the last: drops
    /// the layers that no longer hold what the list has in their place, moves the others to their place, and picks a
    /// run that has stayed for a while to be drawn into a new layer, where it is worth it.
    void follow(const DrawList& list, std::vector<QuadKey> keys, const std::vector<const TexturePage*>& changed);
    /// Whether a layer is to be drawn in this frame.
    bool anyToDraw() const;
    /// Draws each layer that is to be drawn, over `background` if it begins the list.
    void draw(const DrawList& list, std::array<float, 4> background, const Layer::DrawQuads& drawQuads);
    /// Adds the rectangles of the held layers to `vertices`, as quads of the list's size, and answers where each
    /// layer's begin, in the order of the list.
    std::vector<Put> addRectangles(const DrawList& list, std::vector<DrawList::Vertex>& vertices) const;

    const std::array<Layer, 3>& layers() const { return layers_; }

private:
    /// For how many lists running each quad has been as it is, on a page that did not change, 0 for a new one. Lists
    /// of different lengths are matched from their start and from their end.
    std::vector<unsigned> agesOf(const DrawList& list, const std::vector<QuadKey>& keys,
                                 const std::vector<const TexturePage*>& changed) const;
    /// Drops the layers that no longer hold what the list has in their place, and moves the others to their place.
    void settle(const DrawList& list, const std::vector<unsigned>& ages);
    /// Keeps the runs of quads that have stayed for a while in new layers, where it is worth it.
    void keepRuns(const DrawList& list, const std::vector<unsigned>& ages);

    std::vector<DrawList::Vertex> lastVertices_;
    std::vector<QuadKey> lastKeys_;
    Color lastBackground_ = 0;
    std::vector<unsigned> lastAges_;
    /// Each is two megabytes on a common view.
    std::array<Layer, 3> layers_;
};

} // namespace platform
