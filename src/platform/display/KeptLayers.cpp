// Which runs of quads the renderer keeps in layers: how long each quad has stayed as it is, which layers still hold
// what the list has in their place, which run is worth a new layer, and the rectangles in which the layers are put.

#include "platform/display/KeptLayers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {
namespace {

/// What quads cover, in bands of whole pixels, and how many pixels they draw.
struct Coverage {
    double covered = 0;
    double drawn = 0;
};

/// What the quads from `first` to `end` cover.
Coverage coverageOf(const DrawList& list, std::size_t first, std::size_t end) {
    Coverage coverage;
    std::vector<Rect> areas;
    std::size_t quad = 0;
    for (const DrawList::Batch& batch : list.batches) {
        for (int inBatch = 0; inBatch < batch.quadCount; ++inBatch, ++quad) {
            if (quad < first || quad >= end)
                continue;
            const DrawList::Vertex* corners = &list.vertices[quad * 4];
            const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            const Rect area = Rect(left, top, right - left, bottom - top).intersection(batch.clip);
            if (area.isEmpty())
                continue;
            coverage.drawn += area.width * area.height;
            areas.push_back(area);
        }
    }
    // Bands further apart than this are put apart, which leaves them apart once rounded out to whole pixels.
    constexpr double GAP = 16;
    std::ranges::sort(areas, {}, &Rect::y);
    std::vector<Rect> bands;
    for (const Rect& area : areas) {
        if (!bands.empty() && area.y <= bands.back().bottom() + GAP)
            bands.back() = bands.back().united(area);
        else
            bands.push_back(area);
    }
    const Rect view(0, 0, list.width, list.height);
    for (const Rect& band : bands) {
        const double x = std::floor(band.x);
        const double y = std::floor(band.y);
        const Rect box = Rect(x, y, std::ceil(band.right()) - x, std::ceil(band.bottom()) - y).intersection(view);
        if (box.isEmpty())
            continue;
        coverage.covered += box.width * box.height;
    }
    return coverage;
}

} // namespace

KeptLayers::~KeptLayers() {
    for (const Layer& layer : layers_) {
        glDeleteFramebuffers(1, &layer.frame);
        glDeleteTextures(1, &layer.texture);
    }
}

void KeptLayers::follow(const DrawList& list, std::vector<QuadKey> keys,
                        const std::vector<const TexturePage*>& changed) {
    std::vector<unsigned> ages = agesOf(list, keys, changed);
    settle(list, ages);
    keepRuns(list, ages);
    lastAges_ = std::move(ages);
    lastVertices_ = list.vertices;
    lastKeys_ = std::move(keys);
    lastBackground_ = list.background;
}

bool KeptLayers::anyToDraw() const {
    return std::ranges::any_of(layers_, &Layer::renew);
}

void KeptLayers::draw(const DrawList& list, std::array<float, 4> background, const Layer::DrawQuads& drawQuads) {
    for (Layer& layer : layers_)
        if (std::exchange(layer.renew, false))
            layer.keep(list, layer.opaque ? background : std::array<float, 4>{}, drawQuads);
}

std::vector<KeptLayers::Put> KeptLayers::addRectangles(const DrawList& list,
                                                       std::vector<DrawList::Vertex>& vertices) const {
    const auto width = static_cast<float>(list.width);
    const auto height = static_cast<float>(list.height);
    const auto addBoxes = [&](const std::vector<Rect>& boxes) {
        for (const Rect& box : boxes) {
            for (int corner = 0; corner < 4; ++corner) {
                const auto x = static_cast<float>(corner % 2 ? box.right() : box.x);
                const auto y = static_cast<float>(corner / 2 ? box.bottom() : box.y);
                // The texture's rows run from the bottom.
                vertices.push_back({x, y, x / width, 1 - y / height, {255, 255, 255, 255}});
            }
        }
    };
    std::vector<Put> puts;
    for (const Layer& layer : layers_) {
        if (!layer.holds())
            continue;
        Put& put = puts.emplace_back(&layer, vertices.size() / 4, 0);
        addBoxes(layer.solid);
        put.seeThrough = vertices.size() / 4;
        addBoxes(layer.seeThrough);
    }
    std::ranges::sort(puts, {}, [](const Put& put) { return put.layer->first; });
    return puts;
}

std::vector<unsigned> KeptLayers::agesOf(const DrawList& list, const std::vector<QuadKey>& keys,
                                         const std::vector<const TexturePage*>& changed) const {
    std::vector<unsigned> ages(keys.size());
    if (lastAges_.size() != lastKeys_.size() || lastKeys_.empty() || keys.empty())
        return ages;
    // Answers whether the quad is as the last list's quad `last` was, and then ages it.
    const auto same = [&](std::size_t quad, std::size_t last) {
        const QuadKey& key = keys[quad];
        const bool stays =
            key == lastKeys_[last] && std::ranges::find(changed, key.page) == changed.end() &&
            std::memcmp(&list.vertices[quad * 4], &lastVertices_[last * 4], 4 * sizeof(DrawList::Vertex)) == 0;
        ages[quad] = stays ? lastAges_[last] + 1 : 0;
        return stays;
    };
    if (keys.size() == lastKeys_.size()) {
        for (std::size_t quad = 0; quad < keys.size(); ++quad)
            same(quad, quad);
        return ages;
    }
    const std::size_t shorter = std::min(keys.size(), lastKeys_.size());
    std::size_t top = 0;
    while (top < shorter && same(keys.size() - 1 - top, lastKeys_.size() - 1 - top))
        ++top;
    for (std::size_t quad = 0; quad < shorter - top && same(quad, quad);)
        ++quad;
    return ages;
}

void KeptLayers::settle(const DrawList& list, const std::vector<unsigned>& ages) {
    const std::size_t quads = ages.size();
    const std::size_t lastQuads = lastKeys_.size();
    for (Layer& layer : layers_) {
        if (!layer.holds())
            continue;
        if (quads != lastQuads && !layer.opaque) {
            // Only a layer at the end of the list can be found again in a list of another length.
            const std::size_t length = layer.end - layer.first;
            if (layer.end != lastQuads || length > quads) {
                layer.drop();
                continue;
            }
            layer.end = quads;
            layer.first = quads - length;
        }
        const bool stays =
            layer.end <= quads && layer.width == list.width && layer.height == list.height &&
            (!layer.opaque || list.background == lastBackground_) &&
            std::all_of(ages.begin() + static_cast<std::ptrdiff_t>(layer.first),
                        ages.begin() + static_cast<std::ptrdiff_t>(layer.end), [](unsigned age) { return age > 0; });
        if (!stays)
            layer.drop();
    }
}

void KeptLayers::keepRuns(const DrawList& list, const std::vector<unsigned>& ages) {
    // A tenth of a second: what moves now and then, as units in a battle do, would cost a layer each time it stops.
    constexpr unsigned SETTLED = 4;
    // A second, for a run that is worth less: in a battle, what lies between moving units hardly stays so long.
    constexpr unsigned STEADY = 40;
    const std::size_t quads = ages.size();
    const double viewArea = static_cast<double>(list.width) * list.height;
    for (std::size_t first = 0, end = 0; first < quads; first = std::max(end, first + 1)) {
        for (end = first; end < quads && ages[end] > 0;)
            ++end;
        if (end == first)
            continue;
        const unsigned youngest = *std::min_element(ages.begin() + static_cast<std::ptrdiff_t>(first),
                                                    ages.begin() + static_cast<std::ptrdiff_t>(end));
        const bool settled = (first > 0 || list.background == lastBackground_) && youngest >= SETTLED;
        // A held layer lies within the run, as all of its quads are steady; a longer run takes its place.
        const bool held = std::ranges::any_of(
            layers_, [&](const Layer& layer) { return layer.holds() && layer.first == first && layer.end == end; });
        if (!settled || held)
            continue;
        // An opaque copy costs much less than the quads that it stands for, and so does a layer over quads that
        // overlap. One over quads side by side still saves their filtering and what it finds empty or solid, but each
        // new layer waits for the renderer once, so only a run that has stayed for a while and is not small gets one.
        const Coverage coverage = coverageOf(list, first, end);
        const bool opaque = first == 0 && coverage.drawn > 0.75 * viewArea;
        const bool overlapping = coverage.covered > 0 && coverage.drawn > 1.5 * coverage.covered;
        const bool steady = youngest >= STEADY && coverage.drawn >= viewArea / 32;
        if (!opaque && !overlapping && !steady)
            continue;
        for (Layer& layer : layers_)
            if (layer.holds() && layer.first < end && first < layer.end)
                layer.drop();
        const auto free = std::ranges::find_if(layers_, [](const Layer& layer) { return !layer.holds(); });
        if (free == layers_.end())
            continue;
        free->first = first;
        free->end = end;
        free->opaque = opaque;
        free->renew = true;
        // One layer drawn in a frame is enough.
        return;
    }
}

} // namespace platform
