/*
 * Stacks a content, an overlay, one open drawer and a divider, and sizes them to the stage.
 * `setOpenDrawer` is the centre: it hides the previous drawer, rebuilds overlay and divider from
 * their factories and puts the layers in order. `layoutChildren` then positions whatever is open
 * through `placeAtEdge`.
 */
#include "platform/toolkit/Drawers.h"

#include "platform/display/InputEvents.h"

#include <utility>

namespace platform {
namespace {

template <class T>
void replace(Ref<T>& held, Ref<T> next) {
    // Passing the object already held keeps it alive; otherwise the old one is disposed after the
    // new one is in place.
    if (const Ref<T> previous = std::exchange(held, next); previous && previous != next)
        previous->dispose();
}

bool isSide(Drawers::Edge edge) {
    return edge == Drawers::Edge::Left || edge == Drawers::Edge::Right;
}

} // namespace

void Drawers::setContent(Ref<Control> content) {
    replace(content_, std::move(content));
    if (content_)
        addChildAt(content_, 0);
}

void Drawers::setDrawer(Edge edge, Ref<Control> drawer) {
    // Closes first, while the old drawer still exists, because a new drawer starts hidden and
    // would otherwise count as open.
    if (open_ == edge)
        setOpenDrawer(std::nullopt);
    replace(drawerAt(edge), std::move(drawer));
    if (drawerAt(edge)) {
        drawerAt(edge)->setVisible(false);
        addChild(drawerAt(edge));
    }
}

void Drawers::setOpenDrawer(std::optional<Edge> edge) {
    // Runs the theme's style first, so that factories set there are known below.
    initializeNow();
    if (open_)
        drawerAt(*open_)->setVisible(false);
    // Asking for an edge without a drawer just closes the open one.
    open_ = edge && drawerAt(*edge) ? edge : std::nullopt;
    replace(overlay_, open_ && overlayFactory_ ? overlayFactory_() : nullptr);
    replace(divider_, open_ && dividerFactory_ ? dividerFactory_() : nullptr);
    if (!open_)
        return;

    drawerAt(*open_)->setVisible(true);
    for (const auto& layer : Children{overlay_, drawerAt(*open_), divider_})
        if (layer)
            addChild(layer);
    if (overlay_)
        overlay_->on(TouchEvent::TOUCH, this, [this](const TouchEvent& event) {
            if (event.ended())
                setOpenDrawer(std::nullopt);
        });
}

void Drawers::onAddedToStage() {
    Control::onAddedToStage();
    fillStage();
}

void Drawers::layoutChildren() {
    if (content_)
        content_->setLayoutSize(width(), height());
    if (!open_)
        return;
    Control& drawer = *drawerAt(*open_);
    // The drawer goes first: `placeAtEdge` validates it, and its depth is then the divider's
    // inset.
    placeAtEdge(drawer, 0);
    if (divider_)
        placeAtEdge(*divider_, isSide(*open_) ? drawer.width() : drawer.height());
    if (overlay_)
        overlay_->setSize(width(), height());
}

void Drawers::placeAtEdge(DisplayObject& object, double inset) {
    isSide(*open_) ? object.setHeight(height()) : object.setWidth(width());
    // The depth must be measured before it is used. At a width of 400, a right drawer 120 wide
    // gets x 280, and a divider 2 wide with inset 120 gets 278, right beside it.
    object.validate();
    const double x = open_ == Edge::Right ? width() - inset - object.width() : inset;
    const double y = open_ == Edge::Bottom ? height() - inset - object.height() : inset;
    object.setPosition(isSide(*open_) ? Point{x, 0} : Point{0, y});
}

} // namespace platform
