#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/buttons/TutorHint.h"
#include "platform/display/InputEvents.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

/// A group that is one button, whatever it holds. Sends "triggered" for a tap, and "stageChange" with its new state.
class SimpleLayoutButton : public VornsLayout {
public:
    enum class State { Up, Down, Disabled };

    static constexpr std::string_view STAGE_CHANGE = "stageChange";

    State currentState() const { return state_; }
    virtual void setCurrentState(State state);
    void setEnabled(bool enabled) override;
    /// Becomes the background, and shows its texture for "up", "down" or "disabled".
    void setSkin(Ref<ImageSkin> skin);

    /// The hand goes with the next tap.
    virtual void showTutorHint(double offsetX = 0, double offsetY = 0) { hint_.show(*this, {offsetX, offsetY}); }

protected:
    void setUp() override;
    /// A completed tap.
    virtual void trigger();
    void onRemovedFromStage() override;

private:
    void touchHandler(const TouchEvent& event);
    void release();

    State state_ = State::Up;
    Ref<ImageSkin> skin_;
    std::optional<int> touchId_;
    TutorHint hint_;
};

} // namespace client
