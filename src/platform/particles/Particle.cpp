/*
 * Simulates and draws a single particle. Construction settles all its random values, including the
 * look it will have at the end of its life. Advancing moves it and adds to its age, and painting
 * blends the start and end looks by the share of life that has passed. Painting needs a particle
 * that is not dead, which keeps that share below 1 and its divisor above 0.
 */
#include "platform/particles/Particle.h"

#include "base/Random.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A value of 10 with a variance of 2 gives 8 to 12.
double varied(double value, double variance) {
    return value + variance * base::Random::shared().real(-1, 1);
}

ParticleColor varied(const ParticleColor& color, const ParticleColor& variance) {
    const auto channel = [&](double ParticleColor::*which) {
        // 0.9 with a variance of 0.3 could reach 1.2 and is cut to 1. Painting relies on this
        // range to fit each channel into a byte.
        return std::clamp(varied(color.*which, variance.*which), 0.0, 1.0);
    };
    return {channel(&ParticleColor::red), channel(&ParticleColor::green), channel(&ParticleColor::blue),
            channel(&ParticleColor::alpha)};
}

} // namespace

Particle::Particle(const EmitterConfig& config)
    : lifespan_(varied(config.lifespan, config.lifespanVariance)), position_{varied(0, config.positionVariance.x),
                                                                             varied(0, config.positionVariance.y)},
      radialAcceleration_(varied(config.radialAcceleration, config.radialAccelerationVariance)),
      tangentialAcceleration_(varied(config.tangentialAcceleration, config.tangentialAccelerationVariance)),
      start_{std::max(0.0, varied(config.startSize, config.startSizeVariance)),
             varied(config.startRotation, config.startRotationVariance),
             varied(config.startColor, config.startColorVariance)},
      end_{std::max(0.0, varied(config.endSize, config.endSizeVariance)),
           varied(config.endRotation, config.endRotationVariance), varied(config.endColor, config.endColorVariance)} {
    // Angle and speed are drawn once each, since both components of the velocity must share them.
    const double angle = varied(config.emitAngle, config.emitAngleVariance);
    const double speed = varied(config.speed, config.speedVariance);
    velocity_ = {speed * std::cos(angle), speed * std::sin(angle)};
}

void Particle::advance(double seconds, Point gravity) {
    const double distance = std::hypot(position_.x, position_.y);
    // At the very centre no direction is outward, so both accelerations drop out instead of a
    // division by zero. At (3, 4) outward is (0.6, 0.8), and the tangential push goes along (-0.8,
    // 0.6).
    const Point outward = distance > 0 ? Point{position_.x / distance, position_.y / distance} : Point();
    velocity_.x += seconds * (gravity.x + outward.x * radialAcceleration_ - outward.y * tangentialAcceleration_);
    velocity_.y += seconds * (gravity.y + outward.y * radialAcceleration_ + outward.x * tangentialAcceleration_);
    position_ = position_ + Point{velocity_.x * seconds, velocity_.y * seconds};
    age_ += seconds;
}

void Particle::paint(Painter& painter, const Texture& texture) const {
    const auto now = [ratio = age_ / lifespan_](double start, double end) { return std::lerp(start, end, ratio); };
    const auto byte = [&](double ParticleColor::*channel) {
        // Adding 0.5 before the cast rounds to the nearest: a channel of 0.5 gives 128.
        return static_cast<Color>(now(start_.color.*channel, end_.color.*channel) * 255 + 0.5);
    };
    const double width = now(start_.size, end_.size);
    const double height = width * texture.height() / texture.width();
    const double rotation = now(start_.rotation, end_.rotation);
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);

    // Restored at the end, as the next particle's matrix and alpha would otherwise build on this
    // one's.
    const Painter::State outer = painter.state;
    painter.state.matrix = outer.matrix * Matrix{cos, sin, -sin, cos, position_.x, position_.y};
    painter.state.alpha *= now(start_.color.alpha, end_.color.alpha);
    painter.draw(texture, {-width / 2, -height / 2, width, height},
                 byte(&ParticleColor::red) << 16 | byte(&ParticleColor::green) << 8 | byte(&ParticleColor::blue));
    painter.state = outer;
}

} // namespace platform
