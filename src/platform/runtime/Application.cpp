/*
 * Runs due timers and, when a frame's time has come, advances the stage; it can also tell when
 * there is next something to do. A new application becomes the current one and hands back to its
 * predecessor when destroyed.
 */
#include "platform/runtime/Application.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

/// After a stall, animations go on from about where they were instead of jumping to their ends.
constexpr double LONGEST_FRAME_SECONDS = 1;

Application* currentApplication = nullptr;

} // namespace

Application::Application(base::Scheduler& scheduler)
    : previous_(std::exchange(currentApplication, this)), scheduler_(scheduler), scope_(scheduler),
      stage_(make<Stage>()) {
    setFrameRate(FRAME_RATE);
}

Application::~Application() {
    // Disposed first, while `current` still gives this application to code that runs during the
    // disposal.
    stage_->dispose();
    currentApplication = previous_;
}

Application& Application::current() {
    if (!currentApplication)
        throw std::logic_error("No application is running");
    return *currentApplication;
}

void Application::setFrameRate(int frameRate) {
    // Changing a running rate keeps the frame already scheduled. Only a start from standstill
    // resets the times, so the pause does not count as elapsed.
    if (std::exchange(frameRate_, frameRate) > 0 || frameRate <= 0)
        return;
    lastFrame_ = scheduler_.clock().millis();
    nextFrame_ = lastFrame_ + 1000 / frameRate;
    stage_->invalidatePicture();
}

void Application::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        dispatch(active ? ACTIVATE : DEACTIVATE);
}

bool Application::step() {
    scheduler_.runDue();
    const std::int64_t now = scheduler_.clock().millis();
    if (frameRate_ <= 0 || now < nextFrame_)
        return false;
    const int period = 1000 / frameRate_;
    // A short delay keeps the beat, a long one drops the missed frames: with a period of 16 and a
    // frame due at 100, a step at 105 sets 116 and one at 130 sets 146.
    nextFrame_ = (nextFrame_ + period > now ? nextFrame_ : now) + period;
    const double seconds = static_cast<double>(now - std::exchange(lastFrame_, now)) / 1000;
    stage_->advance(std::min(seconds, LONGEST_FRAME_SECONDS));
    return true;
}

std::optional<std::int64_t> Application::nextDue() {
    const auto timer = scheduler_.nextDue();
    return frameRate_ > 0 ? std::min(timer.value_or(nextFrame_), nextFrame_) : timer;
}

} // namespace platform
