/*
 * Collects changes to a control and settles its size and layout in one pass. `invalidate` marks it
 * and asks the stage for a validation; `validate` initializes it if needed and runs `draw`, which
 * measures what was not given and then lays out the children. `busy_` spans that work, so that the
 * control's own changes to its children do not invalidate it again.
 */
#include "platform/toolkit/Control.h"

#include "base/Trace.h"
#include "platform/display/Stage.h"
#include "platform/toolkit/Theme.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// A control that invalidates itself while it draws is drawn again at once, but not without end.
constexpr int MAX_DRAWS = 4;

} // namespace

void Control::setWidth(double width) {
    setGivenLength(ownWidth_, width);
}

void Control::setHeight(double height) {
    setGivenLength(ownHeight_, height);
}

void Control::setLayoutSize(std::optional<double> width, std::optional<double> height) {
    setGivenLength(layoutWidth_, width);
    setGivenLength(layoutHeight_, height);
}

void Control::clearHeight() {
    setGivenLength(ownHeight_, std::nullopt);
}

void Control::setMinSize(double width, double height) {
    update(minSize_, Size{width, height});
}

void Control::fillStage() {
    Stage& stage = Stage::current();
    setSize(stage.stageWidth(), stage.stageHeight());
    stage.on(Event::RESIZE, this, &Control::fillStage);
}

void Control::setAnchor(const Anchor& anchor) {
    if (anchor.width)
        setWidth(*anchor.width);
    if (anchor.height)
        setHeight(*anchor.height);
    // Only the parent's layout depends on the anchor itself. A width or height in the anchor has
    // already been applied above, and one left out keeps the earlier value.
    if (std::exchange(anchor_, anchor) != anchor)
        invalidateParent();
}

void Control::setStretch(double weight) {
    stretch_ = weight;
    invalidateParent();
}

void Control::setIncludeInLayout(bool include) {
    if (std::exchange(includeInLayout_, include) != include)
        invalidateParent();
}

void Control::setEnabled(bool enabled) {
    update(enabled_, enabled);
}

void Control::setStyleName(std::string_view name) {
    if (name == styleName_)
        return;
    styleName_ = name;
    // Before initialization the name is just stored, because `initializeNow` applies the style
    // anyway.
    if (initialized_)
        Theme::style(*this);
}

void Control::initializeNow() {
    if (isDisposed() || std::exchange(initialized_, true))
        return;
    // Holds a reference, since the code run below could drop the last other one.
    const auto alive = keepAlive();
    busy_ = true;
    base::guarded([this] {
        Theme::style(*this);
        initialize();
    });
    busy_ = false;
    // Iterates over a copy, as initializing a child may change the list.
    for (const auto& child : Children(children()))
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->initializeNow();
}

void Control::invalidate() {
    // Repeated changes lead to one request. Off the stage only the flag is set, and
    // `onAddedToStage` makes the request later.
    if (!std::exchange(invalid_, true) && stage())
        stage()->requestValidation(*this);
}

void Control::validate() {
    if (!invalid_ || busy_ || isDisposed())
        return;
    const auto alive = keepAlive();
    initializeNow();
    // Set after `initializeNow`, which clears the flag when it finishes.
    busy_ = true;
    for (int draws = 0; invalid_ && !isDisposed() && draws < MAX_DRAWS; ++draws) {
        // Cleared before `draw`, so that an `invalidate` from within sets it again and causes
        // another pass.
        invalid_ = false;
        base::guarded([this] { draw(); });
    }
    busy_ = false;
    requestRedraw();
    if (!std::exchange(created_, true))
        dispatch(Event::CREATION_COMPLETE);
}

void Control::draw() {
    if (!explicitWidth() || !explicitHeight()) {
        const Size wanted = measure();
        // The minimum applies to measured lengths only: with a minimum of 100, a measured 80
        // becomes 100, but a given 60 stays 60.
        resize({explicitWidth().value_or(std::max(minSize_.width, wanted.width)),
                explicitHeight().value_or(std::max(minSize_.height, wanted.height))});
    }
    // `resize` dispatches an event, and a listener may have disposed the control.
    if (!isDisposed())
        layoutChildren();
}

DisplayObject* Control::hitTestContent(Point point) {
    return quickHitArea_ ? DisplayObject::hitTestContent(point) : Sprite::hitTestContent(point);
}

void Control::onAddedToStage() {
    if (invalid_)
        stage()->requestValidation(*this);
}

void Control::onChildrenChanged() {
    if (!busy_)
        invalidate();
}

void Control::onChildResized(DisplayObject&) {
    if (!busy_)
        invalidate();
}

void Control::setGivenLength(std::optional<double>& field, std::optional<double> length) {
    // Written as a negation so that NaN becomes 0 too, along with negative lengths.
    if (length && !(*length > 0))
        length = 0;
    update(field, length);
    // Applies a given length at once, so `width()` is right before the next validation. A cleared
    // one leaves the old size until `draw` measures.
    resize({explicitWidth().value_or(size_.width), explicitHeight().value_or(size_.height)});
}

void Control::resize(Size size) {
    // The new size is stored before listeners run, and an unchanged one sends nothing.
    if (std::exchange(size_, size) == size)
        return;
    onExtentChanged();
    dispatch(Event::RESIZE);
}

void Control::invalidateParent() {
    if (auto* group = dynamic_cast<Control*>(parent()))
        group->invalidate();
}

} // namespace platform
