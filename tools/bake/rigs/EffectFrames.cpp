#include "rigs/EffectFrames.h"

#include "common/Parallel.h"
#include "rigs/Toon.h"

#include <fmt/format.h>

namespace bake::rigs {
namespace {

constexpr float FROM_ABOVE = 90;
/// A hit is shown 2.8 times as wide as the radius of its damage, which is 100 in the sources.
constexpr float HIT_SPAN = 280;

/// In pixels, since a hit's frame is as large as it is shown rather than as its scene.
constexpr float EFFECT_OUTLINE = 1.8f;

struct Kind {
    std::string_view keyword;
    std::string_view pattern; ///< Of a frame's name, from the effect's name and the frame's number.
    int frame;
    float span = FRAME_SPAN;
    float pivotY = 0.5f;
    float elevation = FIELD_ELEVATION;
};

constexpr std::array KINDS{
    Kind{.keyword = "bullet", .pattern = "bullets/{}/{:02}", .frame = 512, .elevation = FROM_ABOVE},
    Kind{.keyword = "hit", .pattern = "hits/{}-{:02}", .frame = 192, .span = HIT_SPAN},
    Kind{.keyword = "summon", .pattern = "summons/{}-{:02}", .frame = 320, .pivotY = GROUND_PIVOT},
    Kind{.keyword = "death", .pattern = "die/{}-{:02}", .frame = 320, .pivotY = GROUND_PIVOT},
    Kind{.keyword = "still", .pattern = "{}", .frame = 256, .elevation = FROM_ABOVE},
};

void addEffect(std::vector<Frame>& frames, const Rig& rig, const Statement& effect) {
    const auto kind = std::ranges::find(KINDS, effect.keyword, &Kind::keyword);
    if (kind == KINDS.end()) {
        effect.fail("unknown statement \"" + effect.keyword + "\"");
    }
    effect.allowOnly({"frames", "frame", "span"});

    const int span = effect.countOption("span", static_cast<int>(kind->span));
    Camera camera = Camera::framing(effect.countOption("frame", kind->frame), span, kind->pivotY);
    camera.elevation = kind->elevation;
    camera.outline = EFFECT_OUTLINE;
    const Node scene = Node::under(effect);
    const std::size_t first = frames.size(), count = effect.countOption("frames", 1);
    frames.resize(first + count);
    parallelFor(count, [&](std::size_t i) {
        frames[first + i] = {fmt::format(fmt::runtime(kind->pattern), effect.word(0), i),
                             drawToon(rig.pose(scene, {}, (i + 0.5f) / count), camera)[BLUE]};
    });
}

} // namespace

std::vector<Frame> effectFrames(const Source& source) {
    std::vector<Frame> frames;
    for (const Statement& effect : source.drawings) {
        addEffect(frames, source.rig, effect);
    }
    return frames;
}

} // namespace bake::rigs
