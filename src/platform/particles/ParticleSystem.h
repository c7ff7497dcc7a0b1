#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/Particle.h"

namespace platform {

/// An emitter at its own origin, whose particles move with it. It has no extent and takes no touches.
/// Sends "complete" when its emission has ended and its last particle has died.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(const EmitterConfig& settings, Texture texture);

    /// This emitter's own copy. A change holds for the particles still to come, the first of which are born in the
    /// frame after `start`: `burst->config.startSize *= 4`.
    EmitterConfig config;

    /// Emits for so many seconds from now; a negative duration stands for the configuration's own.
    void start(double duration = -1);
    /// Ends the emission and drops every particle, without "complete".
    void stop();

    const std::vector<Particle>& particles() const { return particles_; }
    Rect localBounds() const override { return {}; }

protected:
    void render(Painter& painter) override;

private:
    void advance(double seconds);
    void emit(double seconds);

    Texture texture_;
    std::vector<Particle> particles_;
    double emissionLeft_ = 0;
    /// The fraction of a particle that earlier frames owe.
    double owed_ = 0;
    Handle running_;
};

} // namespace platform
