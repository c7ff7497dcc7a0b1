/*
 * Moves a stage's animations on once a frame. An animation is held both by its owner and by the
 * list here; `advance` steps the list and then drops those no longer active. `everyFrame` wraps a
 * plain function as such an animation.
 */
#include "platform/display/Animator.h"

#include <utility>

namespace platform {
namespace {

class FrameCallback final : public Animation {
public:
    explicit FrameCallback(std::function<void(double)> callback) : callback_(std::move(callback)) {}

    void advance(double seconds) override {
        run([this, seconds] { callback_(seconds); });
    }

private:
    // `callback_` is already empty when the old function and its captures are destroyed.
    void release() override { std::exchange(callback_, nullptr); }

    std::function<void(double)> callback_;
};

} // namespace

base::Handle Animator::start(base::Object& owner, const base::Ref<Animation>& animation) {
    owner.own(animation);
    animations_.push_back(animation);
    return base::Handle(animation);
}

base::Handle Animator::everyFrame(base::Object& owner, std::function<void(double)> callback) {
    return start(owner, std::make_shared<FrameCallback>(std::move(callback)));
}

void Animator::advance(double seconds) {
    // The count is taken beforehand to leave out animations started during this frame, and an
    // index is used because such a start may reallocate the vector.
    for (std::size_t i = 0, count = animations_.size(); i < count; ++i)
        animations_[i]->advance(seconds);
    // Erasing waits until the loop is over, so that no index shifts under it.
    std::erase_if(animations_, [](const auto& animation) { return !animation->isActive(); });
}

} // namespace platform
