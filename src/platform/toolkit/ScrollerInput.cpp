// How a `Scroller` answers the finger and the wheel.

#include "platform/display/Stage.h"
#include "platform/toolkit/Scroller.h"

#include <cmath>

namespace platform {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr double DRAG_THRESHOLD = 20;
constexpr double WHEEL_STEP = 200;

} // namespace

void Scroller::listenToInput() {
    on(TouchEvent::TOUCH, this, &Scroller::touchHandler);
    on(WheelEvent::WHEEL, this, &Scroller::wheelHandler);
}

void Scroller::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    if (!enabled)
        letGo();
}

void Scroller::onRemovedFromStage() {
    letGo();
    LayoutGroup::onRemovedFromStage();
}

Point Scroller::alongAndAcross(Point onStage) const {
    const Point local = globalToLocal(onStage);
    return isHorizontal() ? Point{isMirrored() ? -local.x : local.x, local.y} : Point{local.y, local.x};
}

bool Scroller::isDraggedFurtherIn(const TouchEvent& event) const {
    for (auto* object = dynamic_cast<DisplayObject*>(event.target()); object && object != this;
         object = object->parent())
        if (const auto* inner = dynamic_cast<Scroller*>(object); inner && inner->axis_.isDragged())
            return true;
    return false;
}

void Scroller::touchHandler(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (event.began() && !axis_.isDragged())
        touchId_ = touch.id;
    if (touchId_ != touch.id)
        return;

    if (event.ended()) {
        touchId_.reset();
        axis_.release(Seconds(touch.time));
    } else if (axis_.isDragged() && event.moved()) {
        axis_.drag(alongAndAcross(touch.position).x, Seconds(touch.time));
    } else if (event.cancelled() || !stage() || !acceptsInput() || isDraggedFurtherIn(event)) {
        letGo();
    } else {
        // A touch on racing content only catches it; it is no tap on whatever happened to pass by.
        const Point way = alongAndAcross(touch.position) - alongAndAcross(touch.start);
        if (axis_.isRacing() || (std::abs(way.x) > DRAG_THRESHOLD && std::abs(way.x) >= std::abs(way.y)))
            grab(event);
    }
}

void Scroller::grab(const TouchEvent& event) {
    axis_.grab(alongAndAcross(event.touch.position).x, Seconds(event.touch.time));
    stage()->captureTouch(event.touch.id, *this);
    beginScrolling();
}

void Scroller::letGo() {
    touchId_.reset();
    axis_.drop();
}

void Scroller::wheelHandler(WheelEvent& event) {
    // Pages turn only for a sideways wheel: the usual one is meant for what is on the page.
    double notches = event.notches.y;
    if (isHorizontal())
        notches = (isMirrored() ? -event.notches.x : event.notches.x) + (feel_.snapToPages ? 0 : notches);
    if (notches == 0 || !acceptsInput() || axis_.isDragged())
        return;
    event.stopPropagation();
    axis_.nudge(notches * WHEEL_STEP);
    beginScrolling();
}

} // namespace platform
