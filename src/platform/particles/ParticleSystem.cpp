/*
 * Runs an emitter frame by frame: living particles move, dead ones go and new ones are added. The
 * frame callback cancels itself once neither emission time nor particles remain.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

ParticleSystem::ParticleSystem(const EmitterConfig& settings, Texture texture)
    : config(settings), texture_(std::move(texture)) {
    setTouchable(false);
}

void ParticleSystem::start(double duration) {
    const double seconds = duration < 0 ? config.duration : duration;
    emissionLeft_ = seconds < 0 ? std::numeric_limits<double>::infinity() : seconds;
    // A restart while running only resets the time left; a second callback would advance
    // everything twice a frame.
    if (!running_.isActive())
        running_ = everyFrame([this](double elapsed) { advance(elapsed); });
}

void ParticleSystem::stop() {
    running_.cancel();
    particles_.clear();
    requestRedraw();
}

void ParticleSystem::render(Painter& painter) {
    painter.state.additive |= config.additive;
    for (const Particle& particle : particles_)
        particle.paint(painter, texture_);
}

void ParticleSystem::advance(double seconds) {
    for (Particle& particle : particles_)
        particle.advance(seconds, config.gravity);
    std::erase_if(particles_, std::mem_fn(&Particle::isDead));
    emit(seconds);
    requestRedraw();
    if (emissionLeft_ > 0 || !particles_.empty())
        return;
    // Cancelled before the event, so that a listener may call `start` again and get a fresh
    // callback.
    running_.cancel();
    dispatch(Event::COMPLETE);
}

void ParticleSystem::emit(double seconds) {
    const double emitting = std::min(seconds, emissionLeft_);
    emissionLeft_ -= emitting;
    if (config.capacity <= 0 || !(config.lifespan > 0))
        return;
    // With a lifespan of 2 and a capacity of 100 this is 0.02. A frame of 0.05 then owes 2.5: two
    // are born, aged 0.03 and 0.01, and 0.5 carries over.
    const double interval = config.lifespan / config.capacity;
    owed_ = std::min<double>(owed_ + emitting / interval, config.capacity);
    for (; owed_ >= 1 && std::ssize(particles_) < config.capacity; --owed_) {
        // Each is as old as if it had been born at its own moment of the frame, so a fast stream shows no bands.
        Particle particle(config);
        particle.advance(seconds - emitting + (owed_ - 1) * interval, config.gravity);
        if (!particle.isDead())
            particles_.push_back(particle);
    }
    // Whole particles that found no room are dropped, not saved up.
    owed_ -= std::floor(owed_);
}

} // namespace platform
