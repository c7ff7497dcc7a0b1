#pragma once

#include "rigs/Statement.h"

namespace bake::rigs {

/// How far a node is moved, turned and scaled from where it rests.
struct Pose {
    Vec3 shift{};
    Vec3 turn{};
    Vec3 scale{1, 1, 1};
};

/// One channel of a pose over a clip: a smooth curve through values that are evenly spread from time 0 to time 1.
/// Where the first and the last value are equal, the curve loops without a kink.
class Track {
public:
    /// From the words `CHANNEL VALUE...`.
    explicit Track(const Statement& statement);

    /// A track that keeps the value which this one has at `time`.
    Track heldAt(float time) const;
    void addTo(Pose& pose, float time) const;

private:
    enum class Channel { X, Y, Z, Pitch, Roll, Yaw, Scale, Stretch, Spread };

    float valueAt(float time) const;

    Channel channel_;
    std::vector<float> values_;
};

} // namespace bake::rigs
