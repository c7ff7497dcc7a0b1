/*
 * Tells where a touch began by the event's target, and where it is now by a fresh hit test.
 */
#include "platform/display/InputEvents.h"

#include "platform/display/Stage.h"

namespace platform {

bool TouchEvent::isOn(const DisplayObject& object) const {
    return object.contains(dynamic_cast<const DisplayObject*>(target()));
}

bool TouchEvent::isOver(const DisplayObject& object) const {
    return object.stage() && object.contains(object.stage()->hitTest(touch.position));
}

} // namespace platform
