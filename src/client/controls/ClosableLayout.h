#pragma once

#include "client/controls/TransitionData.h"
#include "client/controls/VornsLayout.h"
#include "platform/display/InputEvents.h"

namespace client {

/// The life cycle of every window. In order it sends "transitionInStart", "transitionInComplete", "close" (after
/// "onlyClose" if the player dismissed it without choosing), "transitionOutStart" and "transitionOutComplete"; then it
/// leaves its parent. While it is on the stage the back key never reaches the screen beneath.
class ClosableLayout : public VornsLayout {
public:
    static constexpr std::string_view ONLY_CLOSE = "onlyClose";
    static constexpr std::string_view TRANSITION_IN_START = "transitionInStart";
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "transitionInComplete";
    static constexpr std::string_view TRANSITION_OUT_START = "transitionOutStart";
    static constexpr std::string_view TRANSITION_OUT_COMPLETE = "transitionOutComplete";

    /// Played by the subclasses that animate; without `transitionOut` a window goes at once.
    std::optional<TransitionData> transitionIn;
    std::optional<TransitionData> transitionOut;
    bool closeWithKeyboard = true;
    /// Whether a touch that begins anywhere closes the window.
    bool closeOnStage = true;

    /// From the start of the opening until `close`.
    bool isOpen() const { return open_; }
    /// From `close` until the window is shown again.
    bool isClosing() const { return closing_; }
    /// A window that is not disposed may be added to the stage again.
    virtual void close(bool dispose = true);

protected:
    TransitionData::State transitionState() const { return state_; }
    virtual void transitionInStarted();
    virtual void transitionInCompleted();
    virtual void transitionOutStarted();
    virtual void transitionOutCompleted(bool dispose);

    /// "onlyClose", then `close`; nothing if the window is closing already.
    void dismiss();
    /// Tweens that fade the window by its transition and report their start and end; the caller may add properties.
    Tween& startOpening();
    Tween& startClosing(bool dispose);

    virtual void stage_keyUpHandler(KeyEvent& event);
    virtual void stage_touchHandler(const TouchEvent& event);
    /// A closing window still takes the touches on it, but keeps them from its controls: it answers only once.
    DisplayObject* hitTestContent(Point point) override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    TransitionData::State state_ = TransitionData::STATE_IN_NOT_STARTED;
    bool open_ = false;
    bool closing_ = false;
    Handle keyListener_;
    Handle touchListener_;
};

} // namespace client
