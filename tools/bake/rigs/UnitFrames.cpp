#include "rigs/UnitFrames.h"

#include "common/Parallel.h"
#include "rigs/Toon.h"

#include <fmt/format.h>

namespace bake::rigs {
namespace {

/// Anticlockwise from straight up the screen; the client mirrors them for the other side.
constexpr std::array DIRECTIONS{0, 45, 90, 135, 180};
constexpr int DEFAULT_FRAME = 384;
constexpr int WALK_FRAMES = 8;
constexpr int ATTACK_FRAMES = 5;
/// Figures lean back from the camera by this many degrees, or little would be seen of them but their hats.
constexpr float LEAN = 15;

using Pair = std::array<Image, 2>;

struct Shot {
    std::string name;
    const Motion* motion;
    int direction;
    float time;
};

/// `image` without the pixels that `hidden` picks by their index.
template <typename Predicate>
Image without(Image image, Predicate hidden) {
    const auto pixels = image.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (hidden(i)) {
            pixels[i] = {};
        }
    }
    return image;
}

/// Draws one card's figure, on its base if it has one.
class Studio {
public:
    Studio(const Rig& rig, Statement figure)
        : rig_(rig), figure_(Node::ofPart("figure", figure.place)), base_(Node::ofPart("base", figure.place)),
          sideMarks_(figure.takeFlag("side-marks")), scale_(Transform::scale(figure.vectorOption("scale", {1, 1, 1}))),
          camera_(Camera::framing(figure.countOption("frame", DEFAULT_FRAME), FRAME_SPAN, GROUND_PIVOT)) {
        figure.allowOnly({"scale", "frame"});
        if (!figure.words.empty()) {
            figure.fail("unknown word \"" + figure.words.front() + "\"");
        }
        camera_.lean(LEAN);
        if (!rig.hasPart("base")) {
            return;
        }
        basePieces_ = rig.pose(base_, {}, 0, scale_);
        baseImages_ = drawToon(basePieces_, camera_);
    }

    const std::optional<Pair>& baseImages() const { return baseImages_; }

    Pair draw(const Shot& shot) const {
        const Transform facing = scale_ * Transform::turn({0, 0, static_cast<float>(shot.direction)});
        Motion motion = *shot.motion;
        for (const auto& [joint, track] : rig_.motion("facing")) {
            motion.emplace(joint, track.heldAt(1.f * shot.direction / DIRECTIONS.back()));
        }
        std::vector<Piece> pieces = rig_.pose(figure_, motion, shot.time, facing);
        pieces.insert(pieces.begin(), basePieces_.begin(), basePieces_.end());
        Pair images = drawToon(pieces, camera_);

        // The client lays the clip over the base, so the clip holds just what the figure changes.
        if (baseImages_) {
            for (const Team team : {BLUE, RED}) {
                const std::span<const Pixel> whole = images[team].pixels(), base = (*baseImages_)[team].pixels();
                images[team] = without(images[team], [&](std::size_t i) { return whole[i] == base[i]; });
            }
        }
        // Likewise it lays the red side marks over the blue figure.
        if (sideMarks_) {
            const auto blue = images[BLUE].pixels(), red = images[RED].pixels();
            images[RED] = without(images[RED], [&](std::size_t i) { return red[i] == blue[i]; });
        }
        return images;
    }

private:
    const Rig& rig_;
    Node figure_;
    Node base_;
    bool sideMarks_;
    Transform scale_;
    Camera camera_;
    std::vector<Piece> basePieces_;
    std::optional<Pair> baseImages_;
};

} // namespace

std::vector<Frame> unitFrames(const Source& source, const std::string& type) {
    const Studio studio(source.rig, source.require("figure"));
    const Statement &walk = source.require("walk"), &attack = source.require("attack");
    walk.allowOnly({"frames"});
    attack.allowOnly({"frames"});
    const Motion walking = source.rig.motionOf(walk), attacking = source.rig.motionOf(attack);
    const int walkFrames = walk.countOption("frames", WALK_FRAMES),
              attackFrames = attack.countOption("frames", ATTACK_FRAMES);

    // A walk stops short of its end, where it began; an attack skips its start, which is on the screen already.
    std::vector<Shot> shots;
    for (const int direction : DIRECTIONS) {
        for (int i = 0; i < walkFrames; ++i) {
            shots.push_back({fmt::format("m_{:03}_{:02}", direction, i), &walking, direction, 1.f * i / walkFrames});
        }
        for (int i = 0; i < attackFrames; ++i) {
            shots.push_back(
                {fmt::format("s_{:03}_{:02}", direction, i), &attacking, direction, (i + 1.f) / attackFrames});
        }
    }
    std::vector<Pair> images(shots.size());
    parallelFor(shots.size(), [&](std::size_t i) { images[i] = studio.draw(shots[i]); });

    std::vector<Frame> frames;
    for (const Team team : {BLUE, RED}) {
        const std::string folder = fmt::format("{}/{}/", type, static_cast<int>(team));
        if (studio.baseImages()) {
            frames.push_back({folder + "base", (*studio.baseImages())[team]});
        }
        for (std::size_t i = 0; i < shots.size(); ++i) {
            frames.push_back({folder + shots[i].name, std::move(images[i][team])});
        }
    }
    return frames;
}

} // namespace bake::rigs
