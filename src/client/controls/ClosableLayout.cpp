/*
 * Carries a window through opening and closing by a state and two flags, and sends an event at
 * each step. Subclasses that animate call `startOpening` and `startClosing`, whose tweens call the
 * transition methods; `close` itself finishes the job only when there is nothing to play. Back key
 * and touches close the window only once it has opened fully.
 */
#include "client/controls/ClosableLayout.h"

#include "platform/display/Stage.h"

namespace client {

void ClosableLayout::close(bool dispose) {
    if (isDisposed())
        return;
    // A listener of the events below may drop the last reference to the window.
    const auto alive = keepAlive();
    // Set before the event, so that a listener that calls `dismiss` does not close the window a
    // second time.
    closing_ = true;
    dispatch(Event::CLOSE);
    // Ends an unfinished opening, whose completion would otherwise mark the closing window as
    // fully open.
    stopTweens();
    open_ = false;
    if (!transitionOut || !isInitialized())
        transitionOutCompleted(dispose);
}

void ClosableLayout::transitionInStarted() {
    state_ = TransitionData::STATE_IN_STARTED;
    open_ = true;
    dispatch(TRANSITION_IN_START);
}

void ClosableLayout::transitionInCompleted() {
    state_ = TransitionData::STATE_IN_COMPLETED;
    dispatch(TRANSITION_IN_COMPLETE);
}

void ClosableLayout::transitionOutStarted() {
    state_ = TransitionData::STATE_OUT_STARTED;
    dispatch(TRANSITION_OUT_START);
}

void ClosableLayout::transitionOutCompleted(bool dispose) {
    state_ = TransitionData::STATE_OUT_COMPLETED;
    dispatch(TRANSITION_OUT_COMPLETE);
    if (dispose)
        this->dispose();
    else
        removeFromParent();
}

void ClosableLayout::dismiss() {
    if (closing_)
        return;
    dispatch(ONLY_CLOSE);
    close();
}

Tween& ClosableLayout::startOpening() {
    // Throws if `transitionIn` is not set; `startClosing` likewise needs `transitionOut`.
    const TransitionData& data = transitionIn.value();
    stopTweens();
    return tween(*this, data.time, data.transition)
        .delay(data.delay)
        .from(Prop::alpha, data.sourceAlpha)
        .to(Prop::alpha, data.destinationAlpha)
        .onStart([this] { transitionInStarted(); })
        .onComplete([this] { transitionInCompleted(); });
}

Tween& ClosableLayout::startClosing(bool dispose) {
    const TransitionData& data = transitionOut.value();
    return tween(*this, data.time, data.transition)
        .delay(data.delay)
        .to(Prop::alpha, data.destinationAlpha)
        .onStart([this] { transitionOutStarted(); })
        .onComplete([this, dispose] { transitionOutCompleted(dispose); });
}

void ClosableLayout::stage_keyUpHandler(KeyEvent& event) {
    if (event.key != Key::Back)
        return;
    // Marked before the checks, so the key is swallowed even when the window may not close yet.
    event.handled = true;
    if (closeWithKeyboard && isEnabled() && state_ == TransitionData::STATE_IN_COMPLETED && !closing_)
        close();
}

void ClosableLayout::stage_touchHandler(const TouchEvent& event) {
    if (event.began() && closeOnStage && isEnabled() && state_ == TransitionData::STATE_IN_COMPLETED && !closing_)
        close();
}

DisplayObject* ClosableLayout::hitTestContent(Point point) {
    DisplayObject* hit = VornsLayout::hitTestContent(point);
    // A touch beside the closing window still misses it, as only an actual hit is redirected.
    return hit && closing_ ? this : hit;
}

void ClosableLayout::onAddedToStage() {
    VornsLayout::onAddedToStage();
    // Lets a window that was closed without disposal be closed again. The state stays as it was,
    // so key and touch have no effect until a new opening completes.
    closing_ = false;
    keyListener_ = stage()->on(KeyEvent::KEY_DOWN, this, &ClosableLayout::stage_keyUpHandler);
    touchListener_ = stage()->on(TouchEvent::TOUCH, this, &ClosableLayout::stage_touchHandler);
}

void ClosableLayout::onRemovedFromStage() {
    VornsLayout::onRemovedFromStage();
    keyListener_.cancel();
    touchListener_.cancel();
}

} // namespace client
