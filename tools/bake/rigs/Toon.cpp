/*
 * Renders pieces as a cartoon in the colours of both teams. drawToon builds a Surface with several
 * samples to a pixel, a Painter gives each sample either a line's ink or a shaded colour, and the
 * samples of a pixel are averaged. The Painter looks at neighbours by adding offsets to an index
 * in the row-by-row grid, so it depends on the margin that drawToon asks for. It also refers to
 * the pieces and the surface without owning them, so both must outlive it.
 */
#include "rigs/Toon.h"

#include "rigs/Surface.h"

namespace bake::rigs {
namespace {

using Sample = Surface::Sample;

constexpr Vec3 WHITE{1, 1, 1};
constexpr Vec3 INK{0.10f, 0.06f, 0.14f};
/// Nearly from above, so that a mirrored frame is lit like the others.
constexpr Vec3 LIGHT{-0.28f, -0.64f, 0.715f};
constexpr Vec3 GLINT{-0.25f, -0.52f, 0.817f};
constexpr Vec3 SUNLIGHT{1, 0.98f, 0.85f};
constexpr Vec3 SKYLIGHT{0.72f, 0.85f, 1};
constexpr Vec3 SHADOW_TINT{0.70f, 0.62f, 0.78f};
/// Lines within a figure are this much thinner than the line around it.
constexpr float INNER_LINE = 0.62f;
/// How far a shape's shadow falls on what is behind it, and how far behind that must be, in units of the scene.
constexpr float SHADOW_REACH = 4.5f;
constexpr float SHADOW_GAP = 3.5f;

// The normal must have length 1, since the thresholds are compared with cosines; coatAt sees to
// that.
Vec3 shade(Vec3 color, Finish finish, Vec3 normal, bool shadowed) {
    if (finish == Finish::Flat) {
        return color;
    }
    if (finish == Finish::Glow) {
        return mix(color, mix(color, SUNLIGHT, 0.35f), smoothstep(0.55f, 0.95f, normal.z));
    }

    const float facing = dot(normal, LIGHT);
    // Multiplying the colour by a paler version of itself darkens it without greying it: a channel
    // of 0.5 becomes 0.5 * 0.875, before the tint.
    const Vec3 shadow = color * mix(color, WHITE, 0.75f) * SHADOW_TINT;
    if (finish == Finish::Cloud) {
        return mix(mix(shadow, color, 0.35f), color, smoothstep(0.1f, 0.4f, facing));
    }

    // A cast shadow leaves a quarter of the light, so a shadowed side keeps some of its form.
    const float lit = smoothstep(0.18f, 0.36f, facing) * (shadowed ? 0.25f : 1);
    // A narrow step gives the hard cartoon edge and a wide one a gentle gradient. The weights add
    // up to 1, so a fully lit sample has its plain colour.
    Vec3 result = mix(shadow, color, 0.72f * lit + 0.28f * smoothstep(-0.3f, 0.8f, facing));
    result = mix(result, SUNLIGHT, 0.2f * lit * smoothstep(0.85f, 0.93f, facing));
    // The edges are given from high to low, so both factors grow as their value falls: the sky
    // tints only what turns away from both camera and light.
    result = mix(result, SKYLIGHT, 0.2f * smoothstep(0.5f, 0.25f, normal.z) * smoothstep(0.f, -0.4f, facing));
    if (finish == Finish::Shiny) {
        result = mix(result, WHITE, 0.8f * lit * smoothstep(0.945f, 0.97f, dot(normal, GLINT)));
    }
    return result;
}

/// Finds the lines and shadows of a surface and colours its samples.
class Painter {
public:
    /// Colours for both teams, multiplied by the alpha.
    struct Coat {
        std::array<Vec3, 2> color{};
        float alpha = 0;
    };

    Painter(std::span<const Piece> pieces, const Surface& surface, const Camera& camera)
        : pieces_(pieces), samples_(surface.samples()),
          outerRing_(ring(camera.outline * camera.samples, surface.width())),
          innerRing_(ring(camera.outline * camera.samples * INNER_LINE, surface.width())),
          lineGap_(camera.samples * (camera.outline * 1.2f + camera.zoom)),
          shadowGap_(SHADOW_GAP * camera.zoom * camera.samples) {
        const int reach = static_cast<int>(SHADOW_REACH * camera.zoom * camera.samples);
        // One index offset that goes up by reach rows and left by a third of that, roughly the way
        // LIGHT points in the picture.
        towardsLight_ = -reach * surface.width() - reach / 3;
        for (const Piece& piece : pieces) {
            // Compares positions in the enum, so the order in which Finish lists its values
            // decides who draws lines.
            bold_.push_back(!piece.soft && piece.paint.finish <= Finish::Shiny);
        }
    }

    /// How far around a sample the painter looks, in samples.
    static int reach(const Camera& camera) { return static_cast<int>(camera.outline * camera.samples) + 1; }

    Coat coatAt(int index) const {
        const Sample& sample = samples_[index];
        // Flat pieces count as background, so a figure in front of one gets the thick outer line.
        const bool clear = sample.piece == Surface::NO_PIECE || pieces_[sample.piece].paint.finish == Finish::Flat;
        for (const int offset : clear ? outerRing_ : innerRing_) {
            // A line is painted on the sample behind, in the ink of the piece in front, so it
            // never eats into the front shape. The offset is not checked here: the caller must
            // stay at least reach samples away from the grid's edge.
            if (const Sample& other = samples_[index + offset]; hides(other, sample, lineGap_)) {
                return ink(pieces_[other.piece].paint, clear ? 0.12f : 0.3f);
            }
        }
        if (sample.piece == Surface::NO_PIECE) {
            return {};
        }

        const Paint& paint = pieces_[sample.piece].paint;
        // The light offset can go further than the lines' reach, hence the check for the start of
        // the grid. It is never positive, so the end needs none.
        const bool shadowed = index + towardsLight_ >= 0 && hides(samples_[index + towardsLight_], sample, shadowGap_);
        const Vec3 normal = normalized(sample.normal);
        const Vec3 blue = shade(paint.color[BLUE], paint.finish, normal, shadowed);
        // Most work is shared when both teams have the same colour, so the shading is then done
        // once.
        const Vec3 red =
            paint.color[RED] == paint.color[BLUE] ? blue : shade(paint.color[RED], paint.finish, normal, shadowed);
        // Multiplied by the alpha so that samples can be summed, with faint ones weighing less.
        return {{blue * paint.alpha, red * paint.alpha}, paint.alpha};
    }

private:
    /// Offsets to samples on a circle, every other one nearer in so that thin shapes are not stepped over.
    static std::vector<int> ring(float radius, int stride) {
        const int count = radius > 7 ? 36 : 18;
        std::vector<int> offsets;
        for (int i = 0; i < count; ++i) {
            // Entries 1, 4, 7 and so on lie at half the radius.
            const float angle = 2 * PI * i / count, distance = i % 3 == 1 ? radius / 2 : radius;
            offsets.push_back(std::lround(distance * std::sin(angle)) * stride +
                              std::lround(distance * std::cos(angle)));
        }
        return offsets;
    }

    static Coat ink(const Paint& paint, float shareOfColor) {
        const auto tinted = [&](Vec3 color) {
            return mix(INK, color * color * SHADOW_TINT, shareOfColor) * paint.alpha;
        };
        return {{tinted(paint.color[BLUE]), tinted(paint.color[RED])}, paint.alpha};
    }

    bool hides(const Sample& front, const Sample& back, float gap) const {
        // The order matters: an empty sample has a depth of -1e9 and fails the second test, before
        // its piece of -1 could be used as an index.
        return front.piece != back.piece && front.depth > back.depth + gap && bold_[front.piece];
    }

    std::span<const Piece> pieces_;
    const std::vector<Sample>& samples_;
    std::vector<int> outerRing_;
    std::vector<int> innerRing_;
    float lineGap_;
    float shadowGap_;
    int towardsLight_ = 0;
    std::vector<char> bold_; ///< By piece: whether it draws lines and shadows.
};

Transform viewOf(const Camera& camera) {
    const float scale = camera.zoom * camera.samples;
    // Read from right to left: stretch the depth, tilt by the elevation, scale to samples and move
    // to the pivot. The minus turns y over because rows count downwards. At an elevation of 90 the
    // tilt is 0 and the camera looks straight down z.
    return Transform::move(camera.pivot * camera.samples) * Transform::scale({scale, -scale, scale}) *
           Transform::turn({camera.elevation - 90, 0, 0}) * Transform::scale({1, camera.depth, 1});
}

} // namespace

Pixel toPixel(Vec3 color, float alpha) {
    // Adding a half rounds to the nearest step: 0.5 becomes 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.x), byte(color.y), byte(color.z), byte(alpha)};
}

std::array<Image, 2> drawToon(std::span<const Piece> pieces, const Camera& camera) {
    const int n = camera.samples;
    // A rim of pixels is left unpainted, so that looking around never leaves the surface.
    const int rim = Painter::reach(camera) / n + 1;
    // The margin is two rims wide: the inner one has room for the outline, the outer one is only
    // looked at. With outline 4.5 and 4 samples a pixel, reach is 19 and the rim 5 pixels, or 20
    // samples.
    const Surface surface(pieces, viewOf(camera), 2 * rim * n, n);
    const Painter painter(pieces, surface, camera);

    std::array images{Image(camera.width, camera.height), Image(camera.width, camera.height)};
    // Divides evenly, as the surface's edges lie on multiples of n.
    const int left = surface.left() / n, top = surface.top() / n;
    const int right = std::min(left + surface.width() / n - rim, camera.width);
    const int bottom = std::min(top + surface.height() / n - rim, camera.height);
    // The surface may extend past the picture, so the loops cover only what both have in common.
    for (int y = std::max(top + rim, 0); y < bottom; ++y) {
        for (int x = std::max(left + rim, 0); x < right; ++x) {
            Painter::Coat sum;
            for (int row = 0; row < n; ++row) {
                for (int column = 0; column < n; ++column) {
                    const Painter::Coat coat =
                        painter.coatAt(((y - top) * n + row) * surface.width() + (x - left) * n + column);
                    sum = {{sum.color[BLUE] + coat.color[BLUE], sum.color[RED] + coat.color[RED]},
                           sum.alpha + coat.alpha};
                }
            }
            // Leaves an uncovered pixel as it was and keeps the division below from meeting zero.
            if (sum.alpha <= 0) {
                continue;
            }
            for (const Team team : {BLUE, RED}) {
                // The colour is divided by the summed alpha, not by the number of samples, so
                // edges do not darken. With n = 2 and one opaque sample of four, the pixel has
                // that sample's full colour and an alpha of 0.25, stored as 64.
                images[team].at(x, y) = toPixel(sum.color[team] * (1 / sum.alpha), sum.alpha / (n * n));
            }
        }
    }
    return images;
}

} // namespace bake::rigs
