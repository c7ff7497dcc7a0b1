#pragma once

#include "platform/display/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace platform {

/// Each channel from 0 to 1.
struct ParticleColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

/// The settings of a gravity emitter. Each particle takes a value plus or minus up to its variance. Times are in
/// seconds, sizes are widths, and angles are in radians, clockwise from the right.
struct EmitterConfig {
    /// How many particles may live at once; so many are emitted in one `lifespan`.
    int capacity = 0;
    /// Negative for an emitter that never ends by itself.
    double duration = 0;
    double lifespan = 0;
    double lifespanVariance = 0;

    Point positionVariance;
    double emitAngle = 0;
    double emitAngleVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    Point gravity;
    /// Away from the emitter, and around it.
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;

    double startSize = 0;
    double startSizeVariance = 0;
    double endSize = 0;
    double endSizeVariance = 0;
    double startRotation = 0;
    double startRotationVariance = 0;
    double endRotation = 0;
    double endRotationVariance = 0;
    ParticleColor startColor;
    ParticleColor startColorVariance;
    ParticleColor endColor;
    ParticleColor endColorVariance;
    bool additive = false;

    /// Both read the particle-designer format, in which a setting that is left out is 0. Malformed settings are
    /// reported under the asset's `name` and give an emitter without particles.
    static EmitterConfig fromJson(const nlohmann::json& settings, std::string_view name);
    /// Reads `text` as XML if it begins with "<", else as JSON.
    static EmitterConfig parse(std::string_view text, std::string_view name);
};

} // namespace platform
