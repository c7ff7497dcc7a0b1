#include "platform/display/Painter.h"

#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Plain filtering copes with about two page pixels to the screen pixel; this is that, squared, with some slack.
constexpr double MAX_PIXELS_WITHOUT_MIPMAPS = 6;
constexpr double MAX_TILES = 10'000;
/// Page pixels to the screen pixel along an axis, up to which the renderer's bias always picks the page itself, with
/// some slack for the driver's estimate.
constexpr double MOST_SHRINK_WITHOUT_MIPMAPS = 2.1;
/// How far back a quad looks for a batch to join: that many of the last batches, past at most that many quads.
constexpr std::size_t MAX_LOOK_BACK = 8;
constexpr std::ptrdiff_t MAX_QUADS_PASSED = 64;

const Texture& whiteTexture() {
    static const Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

/// The most page pixels that a step of one screen pixel crosses, for a quad of `size` on the page drawn at `at`.
double shrinkOf(Size size, const std::array<Point, 4>& at) {
    const Point across{at[1].x - at[0].x, at[1].y - at[0].y};
    const Point down{at[2].x - at[0].x, at[2].y - at[0].y};
    const double determinant = across.x * down.y - down.x * across.y;
    if (determinant == 0)
        return 0;
    const double alongX = std::hypot(size.width * down.y, size.height * across.y);
    const double alongY = std::hypot(size.width * down.x, size.height * across.x);
    return std::max(alongX, alongY) / std::abs(determinant);
}

std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}};
}

/// The four cuts along one axis of a nine-slice, in the picture and in the target.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

Cuts cutsOf(double size, double gridStart, double gridEnd, double start, double length, double cornerScale) {
    gridEnd = std::min(gridEnd, size);
    gridStart = std::min(gridStart, gridEnd);
    const double borders = gridStart + size - gridEnd;
    const double scale = borders * cornerScale > length ? length / borders : cornerScale;
    return {{0, gridStart, gridEnd, size},
            {start, start + gridStart * scale, start + length - (size - gridEnd) * scale, start + length}};
}

Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

bool Painter::Box::isApartFrom(const Box& other) const {
    // A pixel is drawn when its middle is covered, so at least a pixel between them leaves no pixel to both, however
    // the driver rounds. Unsure, as with a number that is not one, is no.
    return right + 1 < other.left || other.right + 1 < left || bottom + 1 < other.top || other.bottom + 1 < top;
}

void Painter::Box::unite(const Box& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

Painter::Painter(DrawList& list, double density)
    : state{.matrix = {.a = density, .d = density}, .clip = Rect(0, 0, list.width, list.height)}, list_(list) {
    list.vertices.clear();
    list.batches.clear();
    list.primed.clear();
}

void Painter::clipTo(const Rect& area) {
    const Rect box = state.matrix.boundsOf(area);
    const Point corner{std::round(box.x), std::round(box.y)};
    state.clip = state.clip.intersection(
        {corner.x, corner.y, std::round(box.right()) - corner.x, std::round(box.bottom()) - corner.y});
}

void Painter::snapToPixels() {
    state.matrix.tx = std::round(state.matrix.tx);
    state.matrix.ty = std::round(state.matrix.ty);
}

void Painter::draw(const Texture& texture, const Rect& target, Color tint) {
    if (!texture || texture.content().isEmpty() || target.isEmpty())
        return;
    const Rect& content = texture.content();
    const Point scale{target.width / texture.width(), target.height / texture.height()};
    const Rect area{target.x + content.x * scale.x, target.y + content.y * scale.y, content.width * scale.x,
                    content.height * scale.y};
    const double covered = area.width * area.height * std::abs(state.matrix.determinant());
    const bool shimmers = texture.region().width * texture.region().height > covered * MAX_PIXELS_WITHOUT_MIPMAPS;
    if (auto& mipmaps = texture.page()->mipmaps; shimmers && mipmaps == TexturePage::Mipmaps::NotYet)
        mipmaps = TexturePage::Mipmaps::Wanted;
    addQuad(texture, texture.region(), cornersOf(area), tint);
}

void Painter::drawNineSlice(const Texture& texture, const Rect& grid, const Rect& target, Color tint,
                            Point cornerScale) {
    if (!texture || target.isEmpty())
        return;
    const Cuts across = cutsOf(texture.width(), grid.x, grid.right(), target.x, target.width, cornerScale.x);
    const Cuts down = cutsOf(texture.height(), grid.y, grid.bottom(), target.y, target.height, cornerScale.y);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            drawPart(texture, cell(across.source, down.source, column, row),
                     cell(across.target, down.target, column, row), tint);
}

void Painter::drawTiled(const Texture& texture, Size tile, const Rect& target, Color tint) {
    const double columns = std::ceil(target.width / tile.width);
    const double rows = std::ceil(target.height / tile.height);
    if (!texture || !(columns > 0 && rows > 0 && columns * rows <= MAX_TILES))
        return;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect area = target.intersection(
                {target.x + column * tile.width, target.y + row * tile.height, tile.width, tile.height});
            const Rect source{0, 0, texture.width() * area.width / tile.width,
                              texture.height() * area.height / tile.height};
            drawPart(texture, source, area, tint);
        }
    }
}

void Painter::fill(const Rect& target, Color color) {
    if (hidesAll(target)) {
        // Clearing costs a software renderer next to nothing, and a layer of the view's size milliseconds.
        list_.vertices.clear();
        list_.batches.clear();
        boxes_.clear();
        list_.background = color;
    } else if (!target.isEmpty()) {
        addQuad(whiteTexture(), whiteTexture().region(), cornersOf(target), color);
    }
}

bool Painter::hidesAll(const Rect& target) const {
    const Rect view(0, 0, list_.width, list_.height);
    const bool isPlain = state.alpha == 1 && !state.additive && !state.grey;
    const bool isUpright = state.matrix.b == 0 && state.matrix.c == 0;
    // A pixel counts as covered when its middle is.
    return isPlain && isUpright && state.clip == view &&
           state.matrix.boundsOf(target).encloses(view.inflated(-0.25, -0.25));
}

void Painter::fillTriangle(Point a, Point b, Point c, Color color) {
    addQuad(whiteTexture(), whiteTexture().region(), {a, b, c, c}, color);
}

void Painter::drawPart(const Texture& texture, const Rect& source, const Rect& target, Color tint) {
    const Rect& content = texture.content();
    const Rect part = source.intersection(content);
    if (part.isEmpty() || target.isEmpty())
        return;
    const auto placed = [&part](const Rect& from, const Rect& to) {
        const Point scale{to.width / from.width, to.height / from.height};
        return Rect{to.x + (part.x - from.x) * scale.x, to.y + (part.y - from.y) * scale.y, part.width * scale.x,
                    part.height * scale.y};
    };
    addQuad(texture, placed(content, texture.region()), cornersOf(placed(source, target)), tint);
}

void Painter::addQuad(const Texture& texture, const Rect& pixels, const Corners& corners, Color tint) {
    const Matrix& matrix = state.matrix;
    const Corners at{matrix.apply(corners[0]), matrix.apply(corners[1]), matrix.apply(corners[2]),
                     matrix.apply(corners[3])};
    const auto [left, right] = std::minmax({at[0].x, at[1].x, at[2].x, at[3].x});
    const auto [top, bottom] = std::minmax({at[0].y, at[1].y, at[2].y, at[3].y});
    const Rect& clip = state.clip;
    if (!(right > clip.x && left < clip.right() && bottom > clip.y && top < clip.bottom()))
        return;

    TexturePage* page = texture.page();
    const bool grey = state.grey || texture.isGrey();
    const Box box{std::max(left, clip.x), std::max(top, clip.y), std::min(right, clip.right()),
                  std::min(bottom, clip.bottom())};
    const auto [batch, laterQuads] = placeFor(page, grey, box);
    if (shrinkOf({pixels.width, pixels.height}, at) > MOST_SHRINK_WITHOUT_MIPMAPS)
        batch.shrunk = true;

    // With premultiplied colours, an alpha of 0 hides nothing of what lies beneath: adding needs no draw of its own.
    const auto faded = [this](Color channel) {
        return static_cast<std::uint8_t>((channel & 0xFF) * state.alpha + 0.5);
    };
    const Pixel color{faded(tint >> 16), faded(tint >> 8), faded(tint), faded(state.additive ? 0 : 0xFF)};
    const Point perPixel{1.0 / page->width(), 1.0 / page->height()};
    const Corners onPage = cornersOf(pixels);
    std::array<DrawList::Vertex, 4> vertices;
    for (int i = 0; i < 4; ++i)
        vertices[i] = {static_cast<float>(at[i].x), static_cast<float>(at[i].y),
                       static_cast<float>(onPage[i].x * perPixel.x), static_cast<float>(onPage[i].y * perPixel.y),
                       color};
    list_.vertices.insert(list_.vertices.end() - 4 * laterQuads, vertices.begin(), vertices.end());
}

Painter::Place Painter::placeFor(TexturePage* page, bool grey, const Box& box) {
    auto& batches = list_.batches;
    // Quads that do not overlap give the same picture in either order, so the quad may go into an earlier batch when
    // nothing drawn after that batch lies under it.
    std::size_t chosen = batches.size();
    std::ptrdiff_t passed = 0;
    for (std::size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        if (batch.page == page && batch.grey == grey && batch.clip == state.clip) {
            chosen = index;
            break;
        }
        passed += batch.quadCount;
        if (!box.isApartFrom(boxes_[index]) || passed > MAX_QUADS_PASSED || batches.size() - index >= MAX_LOOK_BACK)
            break;
    }
    if (chosen == batches.size()) {
        batches.push_back({page, grey, state.clip, 0});
        boxes_.push_back(box);
        passed = 0;
    }
    boxes_[chosen].unite(box);
    ++batches[chosen].quadCount;
    return {batches[chosen], passed};
}

} // namespace platform
