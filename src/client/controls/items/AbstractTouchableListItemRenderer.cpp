/*
 * Turns touches into row states, a "triggered" event and a selection. One touch is followed from
 * its beginning until it ends or strays, or the row is disabled or leaves the stage. State changes
 * go through `setCurrentState`, which keeps the enabled flag and the skin in step.
 */
#include "client/controls/items/AbstractTouchableListItemRenderer.h"

#include "platform/toolkit/List.h"

namespace client {

void AbstractTouchableListItemRenderer::setCurrentState(std::string_view state) {
    static constexpr std::array stateNames{STATE_NORMAL, STATE_DOWN, STATE_SELECTED, STATE_DISABLED};
    const auto known = std::ranges::find(stateNames, state);
    if (known == stateNames.end())
        throw std::invalid_argument(fmt::format("Invalid state: {}.", state));
    if (state == state_)
        return;
    if (state == STATE_DISABLED || state_ == STATE_DISABLED)
        setEnabled(state != STATE_DISABLED);
    // Stores the constant and not the argument, which is only a view of text that may not outlive
    // the call.
    state_ = *known;
    if (skin_)
        skin_->setState(state_);
}

void AbstractTouchableListItemRenderer::setSelected(bool selected) {
    if (state_ == STATE_DISABLED)
        return;
    // Listeners may dispose of the row during the base call, and its members are still read after
    // that.
    const auto alive = keepAlive();
    AbstractListItemRenderer::setSelected(selected);
    // Whoever heard of the selection may have changed it again.
    if (!isDisposed() && state_ != STATE_DISABLED)
        setCurrentState(isSelected() ? STATE_SELECTED : STATE_NORMAL);
}

void AbstractTouchableListItemRenderer::setUp() {
    AbstractListItemRenderer::setUp();
    on(TouchEvent::TOUCH, this, &AbstractTouchableListItemRenderer::touchHandler);
}

void AbstractTouchableListItemRenderer::touchHandler(const TouchEvent& event) {
    if (!isEnabled() || state_ == STATE_DISABLED)
        return release();
    if (event.began() && !tracking_) {
        touch_ = event.touch;
        tracking_ = true;
        return setCurrentState(STATE_DOWN);
    }
    // Other fingers are ignored while one is followed.
    if (!tracking_ || event.touch.id != touch_.id)
        return;

    touch_ = event.touch;
    constexpr double slip = 10;
    const Point step = touch_.position - touch_.previous;
    // A step of up to 10 on both axes keeps the touch going. A step of 11 on either axis goes on
    // to `release`, and since the touch has not ended it is no tap.
    if (event.moved() && std::abs(step.x) <= slip && std::abs(step.y) <= slip)
        return;
    const bool tapped = event.ended() && event.isOver(*this);
    // Comes before the event, so that listeners find the row out of its "down" state.
    release();
    if (!tapped)
        return;
    dispatch(Event::TRIGGERED);
    // With multiple selection a second tap deselects the row; otherwise a tapped row stays
    // selected.
    if (!isDisposed())
        setSelection(owner() && owner()->allowsMultipleSelection() ? !isSelected() : true);
}

void AbstractTouchableListItemRenderer::onRemovedFromStage() {
    AbstractListItemRenderer::onRemovedFromStage();
    if (!isDisposed())
        release();
}

void AbstractTouchableListItemRenderer::setSkin(Ref<ImageSkin> skin) {
    skin_ = std::move(skin);
    skin_->setState(state_);
    setBackgroundSkin(skin_);
}

void AbstractTouchableListItemRenderer::release() {
    tracking_ = false;
    if (state_ == STATE_DOWN)
        setCurrentState(isSelected() ? STATE_SELECTED : STATE_NORMAL);
}

} // namespace client
