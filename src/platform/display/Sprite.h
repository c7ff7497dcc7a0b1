#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// Holds children and draws them first to last. Disposing it disposes them.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<Ref<DisplayObject>>;

    ~Sprite() override;

    /// Makes a child and puts it on top.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Takes the child from its present parent, which may be this one. A disposed child is not added, and a child
    /// added to a disposed parent is disposed. An index beyond the ends means that end.
    void addChild(Ref<DisplayObject> child);
    virtual void addChildAt(Ref<DisplayObject> child, int index);
    /// Takes children off without disposing them.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void disposeChildren();

    /// Copy the list before a walk that adds or removes children.
    const Children& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// -1 for an object that is no child.
    int getChildIndex(const DisplayObject& child) const;
    /// The first descendant of that name, depth first, or null.
    Ref<DisplayObject> find(std::string_view name) const;
    /// Orders the children by ascending key; equals keep their order.
    void sortChildren(const std::function<double(const DisplayObject&)>& key);

    Rect localBounds() const override;

protected:
    void render(Painter& painter) override;
    DisplayObject* hitTestContent(Point point) override;
    void onDispose() override;

    /// One more object beneath the children that does not count among them. The previous one is disposed.
    void setUnderlay(Ref<DisplayObject> underlay);
    const Ref<DisplayObject>& underlay() const { return underlay_; }

    /// A child has come, gone or moved in the order.
    virtual void onChildrenChanged() {}
    /// A child's size, scale or pivot has changed.
    virtual void onChildResized(DisplayObject&) {}

private:
    friend class DisplayObject;
    void changeStage(Stage* stage) override;

    Children children_;
    Ref<DisplayObject> underlay_;
};

} // namespace platform
