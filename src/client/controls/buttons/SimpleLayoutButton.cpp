/*
 * Follows one touch at a time and turns it into button states and taps. touchHandler() claims a
 * touch, release() gives it up and settles the state, and trigger() announces the tap. State
 * changes go through setCurrentState(), which updates the skin before it tells the listeners.
 */
#include "client/controls/buttons/SimpleLayoutButton.h"

namespace client {
namespace {

std::string_view nameOf(SimpleLayoutButton::State state) {
    // In the order of State, whose value is the index.
    constexpr std::string_view stateNames[] = {"up", "down", "disabled"};
    return stateNames[static_cast<int>(state)];
}

} // namespace

void SimpleLayoutButton::setCurrentState(State state) {
    if (state == state_)
        return;
    state_ = state;
    if (skin_)
        skin_->setState(nameOf(state));
    dispatch(STAGE_CHANGE, state);
}

void SimpleLayoutButton::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    VornsLayout::setEnabled(enabled);
    // Also drops a touch in progress, so lifting the finger after the button was disabled is no
    // tap.
    release();
}

void SimpleLayoutButton::setSkin(Ref<ImageSkin> skin) {
    skin_ = std::move(skin);
    // The skin may arrive when the button is already pressed or disabled.
    skin_->setState(nameOf(state_));
    setBackgroundSkin(skin_);
}

void SimpleLayoutButton::setUp() {
    setQuickHitArea(true);
    on(TouchEvent::TOUCH, this, &SimpleLayoutButton::touchHandler);
}

void SimpleLayoutButton::trigger() {
    hint_.hide();
    // Without a listener a tap stays silent, though it still takes the tutorial hand away.
    if (!hasListener(Event::TRIGGERED))
        return;
    dispatch(Event::TRIGGERED);
    playSound("button");
}

void SimpleLayoutButton::onRemovedFromStage() {
    // A touch left claimed would make the button refuse later ones.
    if (!isDisposed())
        release();
}

void SimpleLayoutButton::touchHandler(const TouchEvent& event) {
    if (event.began() && !touchId_ && isEnabled()) {
        touchId_ = event.touch.id;
        setCurrentState(State::Down);
    } else if (touchId_ != event.touch.id) {
        // Taken also when no touch is claimed, as an empty optional equals no id.
        return;
    } else if (event.moved()) {
        // Sliding back does not press the button again, yet a touch that ends over it still counts
        // as a tap.
        if (state_ == State::Down && !event.isOver(*this))
            setCurrentState(State::Up);
    } else {
        const bool tapped = event.ended() && event.isOver(*this);
        // Comes before trigger(), so that listeners find the button no longer pressed.
        release();
        if (tapped)
            trigger();
    }
}

void SimpleLayoutButton::release() {
    touchId_.reset();
    setCurrentState(isEnabled() ? State::Up : State::Disabled);
}

} // namespace client
