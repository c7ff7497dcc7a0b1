#pragma once

#include "platform/particles/EmitterConfig.h"

namespace platform {

class Painter;
class Texture;

/// One speck of a particle system, in the emitter's units.
class Particle {
public:
    /// Draws its own values from the shared generator.
    explicit Particle(const EmitterConfig& config);

    bool isDead() const { return age_ >= lifespan_; }
    Point position() const { return position_; }

    void advance(double seconds, Point gravity);
    void paint(Painter& painter, const Texture& texture) const;

private:
    struct Look {
        double size;
        double rotation;
        ParticleColor color;
    };

    double age_ = 0;
    double lifespan_;
    Point position_;
    Point velocity_;
    double radialAcceleration_;
    double tangentialAcceleration_;
    Look start_;
    Look end_;
};

} // namespace platform
