#pragma once

#include "platform/display/Ease.h"
#include "platform/display/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform {

/// What a bone does to the bones and slots that hang on it; angles are in degrees, clockwise.
struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    /// Turns the horizontal axis alone; from 0 to -180 it turns a page.
    double skew = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;

    /// Scales, skews and turns around `pivot`, and then moves.
    Matrix matrixAround(Point pivot) const;
};

/// Pivots and boxes are all in the armature's own units, as it is drawn before any bone has moved.
struct BoneData {
    /// Index of an earlier bone, or -1.
    int parent = -1;
    Point pivot;
    /// Holds for whatever the present animation has no track for.
    Pose rest;
};

/// A place for one picture. Slots are drawn in their order.
struct SlotData {
    std::string name;
    int bone = 0;
    /// The region of the atlas, which is stretched over `box`.
    std::string display;
    Rect box;
    Color tint = WHITE;
    bool additive = false;
};

/// One value of one bone over time.
struct Track {
    struct Key {
        double time = 0;
        double value = 0;
        /// Of the way to this key from the one before. Two keys at one time make a jump.
        Ease ease = Ease::Linear;
    };

    int bone = 0;
    double Pose::*channel = nullptr;
    /// Never empty, and in the order of their times.
    std::vector<Key> keys;

    double valueAt(double time) const;
};

struct Cue {
    double time = 0;
    std::string name;
    bool isSound = false;
    std::vector<int> ints;
};

struct AnimationData {
    double duration = 0;
    /// 0 repeats for ever.
    int playTimes = 1;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<Cue> cues;
};

struct ArmatureData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, AnimationData, std::less<>> animations;

    /// Reads one entry of a skeleton file's "armatures" (see docs/skeletons.md). Throws if it is malformed.
    static ArmatureData fromJson(const nlohmann::json& armature);
};

} // namespace platform
