/*
 * Turns the JSON of one armature into bones, slots and animations, and computes from them a
 * track's value at a time and a pose's matrix. While reading, lookup tables and the bone list
 * replace names by member pointers, eases and indices, so an unknown name throws here and not
 * during drawing. Bones are read first, because slots and tracks refer to them by name.
 * `Track::valueAt` relies on the key checks made in `readTrack`.
 */
#include "platform/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

using nlohmann::json;

constexpr double DEGREE = std::numbers::pi / 180;

// Serves both a track's "channel" and the rest values of a bone, so an entry added here can be
// animated and given a rest value at once.
const std::map<std::string, double Pose::*> CHANNELS{
    {"x", &Pose::x},           {"y", &Pose::y},           {"rotation", &Pose::rotation}, {"skew", &Pose::skew},
    {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"alpha", &Pose::alpha}};

const std::map<std::string, Ease> EASES{{"linear", Ease::Linear},
                                        {"in", Ease::In},
                                        {"out", Ease::Out},
                                        {"inOut", Ease::InOut},
                                        {"inBack", Ease::InBack},
                                        {"outBack", Ease::OutBack},
                                        {"inOutBack", Ease::InOutBack},
                                        {"outElastic", Ease::OutElastic},
                                        {"inSine", Ease::InSine},
                                        {"outSine", Ease::OutSine},
                                        {"inOutSine", Ease::InOutSine}};

template <class T>
T named(const std::map<std::string, T>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("unknown name \"" + name + "\"");
    return found->second;
}

Track readTrack(const json& source, const std::map<std::string, int>& bones) {
    Track track{named(bones, source.at("bone")), named(CHANNELS, source.at("channel"))};
    // A key is an array of time, value and, optionally, the name of an ease; without the third
    // element the way to this key is linear.
    for (const json& key : source.at("keys"))
        track.keys.push_back({key.at(0), key.at(1), key.size() > 2 ? named(EASES, key[2]) : Ease::Linear});
    // Equal times pass, so keys at 0, 1, 1 and 2 are accepted and jump at 1.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
        throw std::runtime_error("a track needs keys in the order of their times");
    return track;
}

AnimationData readAnimation(const json& source, const std::map<std::string, int>& bones) {
    AnimationData animation{source.at("duration"), source.value("playTimes", 1)};
    if (!(animation.duration > 0))
        throw std::runtime_error("an animation needs a duration");
    for (const json& track : source.value("tracks", json::array()))
        animation.tracks.push_back(readTrack(track, bones));
    for (const json& cue : source.value("cues", json::array()))
        animation.cues.push_back(
            {cue.at("time"), cue.at("name"), cue.value("sound", false), cue.value("ints", std::vector<int>())});
    // Cues may stand in any order in the file, unlike keys. The stable sort leaves cues of the
    // same time in the order in which they were written.
    std::ranges::stable_sort(animation.cues, {}, &Cue::time);
    return animation;
}

} // namespace

// The right-hand translation brings the pivot to the origin first, so the pivot itself lands on
// `pivot` + (x, y) whatever the angles and scales are. Skew enters only the horizontal axis: with
// no rotation, a skew of -90 gives that axis a cosine of 0 and the picture no width, and -180
// mirrors it.
Matrix Pose::matrixAround(Point pivot) const {
    const double xAxis = (rotation + skew) * DEGREE;
    const double yAxis = rotation * DEGREE;
    const Matrix placed{scaleX * std::cos(xAxis),
                        scaleX * std::sin(xAxis),
                        -scaleY * std::sin(yAxis),
                        scaleY * std::cos(yAxis),
                        pivot.x + x,
                        pivot.y + y};
    return placed * Matrix{.tx = -pivot.x, .ty = -pivot.y};
}

double Track::valueAt(double time) const {
    // Finds the first key strictly later than `time`. Before the first key its value holds, and
    // from the last key on the last value. At the very time of a double key the later of the two
    // counts as passed, and the divisor below cannot be 0, since `next` is later than `time` and
    // `last` is not.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

ArmatureData ArmatureData::fromJson(const json& armature) {
    ArmatureData data;
    std::map<std::string, int> bones;
    for (const json& source : armature.at("bones")) {
        // A bone's name is entered only after its parent has been looked up, so a parent that
        // comes later in the file, or the bone itself, throws as unknown. Parents thus always have
        // the smaller index.
        BoneData bone{source.contains("parent") ? named(bones, source["parent"]) : -1,
                      {source.at("pivot").at(0), source.at("pivot").at(1)}};
        // A value that the file leaves out keeps the default of `Pose`, such as 1 for the scales.
        for (const auto& [name, channel] : CHANNELS)
            bone.rest.*channel = source.value(name, bone.rest.*channel);
        bones[source.at("name")] = static_cast<int>(data.bones.size());
        data.bones.push_back(bone);
    }
    for (const json& slot : armature.at("slots")) {
        const json& box = slot.at("box");
        data.slots.push_back({.name = slot.value("name", ""),
                              .bone = named(bones, slot.at("bone")),
                              .display = slot.at("display"),
                              .box = {box.at(0), box.at(1), box.at(2), box.at(3)},
                              .tint = slot.value("tint", WHITE),
                              .additive = slot.value("additive", false)});
    }
    for (const auto& [name, animation] : armature.at("animations").items())
        data.animations[name] = readAnimation(animation, bones);
    return data;
}

} // namespace platform
