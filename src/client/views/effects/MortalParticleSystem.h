#pragma once

#include "platform/particles/ParticleSystem.h"

namespace client {

/// An emitter that takes itself off the screen when its last particle has died.
class MortalParticleSystem : public platform::ParticleSystem {
public:
    struct Options {
        /// Seconds of emission for the automatic start.
        double duration = 0.1;
        bool autoStart = true;
        bool autoDispose = true;
    };

    MortalParticleSystem(const platform::EmitterConfig& settings, platform::Texture texture, Options options);

    /// Without it the emitter can be started and added again after its end.
    bool autoDispose;

    /// Ends the effect at once and leaves the parent.
    void remove(bool disposing);

protected:
    void setUp() override;

private:
    std::optional<double> firstEmission_;
};

} // namespace client
