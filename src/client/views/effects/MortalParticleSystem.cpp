/*
 * Ends an emitter through `remove`, whether it has burnt out or is told to stop.
 */
#include "client/views/effects/MortalParticleSystem.h"

namespace client {

MortalParticleSystem::MortalParticleSystem(const platform::EmitterConfig& settings, platform::Texture texture,
                                           Options options)
    : ParticleSystem(settings, std::move(texture)), autoDispose(options.autoDispose) {
    // Only noted here; `setUp` does the starting, once the listener for the end is in place.
    if (options.autoStart)
        firstEmission_ = options.duration;
}

void MortalParticleSystem::setUp() {
    ParticleSystem::setUp();
    // `autoDispose` is read at the end, so it can still be changed while the effect runs.
    on(base::Event::COMPLETE, this, [this] { remove(autoDispose); });
    if (firstEmission_)
        start(*firstEmission_);
}

void MortalParticleSystem::remove(bool disposing) {
    stop();
    if (disposing)
        dispose();
    else
        removeFromParent();
}

} // namespace client
