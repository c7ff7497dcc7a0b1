/*
 * Keeps a list of children and one optional underlay, and passes drawing, hit tests, stage changes
 * and disposal on to them. A parent holds its children by `Ref`, and a child points back through
 * `parent_`; adding and removing update both ends before the child's stage changes. Handlers may
 * alter the tree at that moment, so the walks that can set them off go over a copy of the list.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace platform {

// Children can outlive this sprite through references held elsewhere, so their pointers back to it
// are cleared.
Sprite::~Sprite() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
    if (underlay_)
        underlay_->parent_ = nullptr;
}

void Sprite::addChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), INT_MAX);
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child || child->contains(this))
        throw std::invalid_argument("A child must exist and must not contain its parent");
    // A child that only changes its place is erased directly and so does not leave the stage. The
    // underlay also has this parent but no index, so -1 sends it the ordinary way out.
    if (const int present = child->parent_ == this ? getChildIndex(*child) : -1; present >= 0)
        children_.erase(children_.begin() + present);
    else
        child->removeFromParent();
    if (isDisposed())
        child->dispose();
    if (child->isDisposed())
        return;

    // The index counts after the erase: with A, B, C, moving A to 2 gives B, C, A. `INT_MAX` is
    // clamped to the end.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    requestRedraw();
    onChildrenChanged();
    if (child->stage_ != stage_)
        child->changeStage(stage_);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this)
        return;
    const auto alive = child.keepAlive();
    if (&child == underlay_.get())
        underlay_.reset();
    else
        children_.erase(children_.begin() + getChildIndex(child));
    child.parent_ = nullptr;
    requestRedraw();
    onChildrenChanged();
    if (child.stage_)
        child.changeStage(nullptr);
}

void Sprite::removeChildren() {
    for (const auto& child : Children(children_.rbegin(), children_.rend()))
        removeChild(*child);
}

void Sprite::disposeChildren() {
    for (const auto& child : Children(children_.rbegin(), children_.rend()))
        child->dispose();
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    int index = numChildren() - 1;
    while (index >= 0 && children_[index].get() != &child)
        --index;
    return index;
}

Ref<DisplayObject> Sprite::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name)
            return child;
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            if (auto found = sprite->find(name))
                return found;
    }
    return nullptr;
}

void Sprite::sortChildren(const std::function<double(const DisplayObject&)>& key) {
    // NaN compares false with everything and would break the ordering that the sort needs, so it
    // counts as 0: keys 2, NaN, -1 end as -1, NaN, 2.
    const auto depth = [&](const Ref<DisplayObject>& child) {
        const double value = key(*child);
        return std::isnan(value) ? 0 : value;
    };
    if (std::ranges::is_sorted(children_, {}, depth))
        return;
    std::ranges::stable_sort(children_, {}, depth);
    requestRedraw();
    onChildrenChanged();
}

Rect Sprite::localBounds() const {
    std::optional<Rect> bounds;
    for (const auto& child : children_)
        bounds = bounds ? bounds->united(child->boundsInParent()) : child->boundsInParent();
    return bounds.value_or(Rect{});
}

void Sprite::render(Painter& painter) {
    if (underlay_)
        underlay_->paint(painter);
    for (const auto& child : children_)
        child->paint(painter);
}

// Goes through the children in the reverse of the drawing order, so the topmost hit wins and the
// underlay comes last. The inverse matrix turns the point into the child's own units.
DisplayObject* Sprite::hitTestContent(Point point) {
    for (const auto& child : children_ | std::views::reverse)
        if (DisplayObject* hit = child->hitTest(child->matrix().inverted().apply(point)))
            return hit;
    return underlay_ ? underlay_->hitTest(underlay_->matrix().inverted().apply(point)) : nullptr;
}

void Sprite::onDispose() {
    // Leaving the stage first lets the children hear of it while they still have their listeners.
    DisplayObject::onDispose();
    disposeChildren();
    setUnderlay(nullptr);
}

void Sprite::setUnderlay(Ref<DisplayObject> underlay) {
    if (underlay == underlay_)
        return;
    if (underlay_)
        underlay_->dispose();
    if (!underlay || underlay->isDisposed() || isDisposed())
        return;
    underlay->removeFromParent();
    underlay_ = underlay;
    underlay->parent_ = this;
    requestRedraw();
    if (stage_)
        underlay->changeStage(stage_);
}

void Sprite::changeStage(Stage* stage) {
    DisplayObject::changeStage(stage);
    // The handlers may have added, removed or moved anything, this sprite included.
    Children present = children_;
    if (underlay_)
        present.push_back(underlay_);
    // A handler may have taken the child away or already given it the stage. Comparing with
    // `stage_`, not the argument, stays right if this sprite itself was moved meanwhile.
    for (const auto& child : present)
        if (child->parent_ == this && child->stage_ != stage_)
            child->changeStage(stage_);
}

} // namespace platform
