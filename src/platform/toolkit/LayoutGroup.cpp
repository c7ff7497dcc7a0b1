/*
 * Measuring and arranging both hand the current children to `layout()`. Before that,
 * `layoutChildren` fits the background and the clip to the group's size.
 */
#include "platform/toolkit/LayoutGroup.h"

#include "platform/toolkit/AnchorLayout.h"

namespace platform {

const Layout& LayoutGroup::layout() const {
    // One instance serves all groups without a layout of their own.
    static const AnchorLayout anchors;
    if (layout_)
        return *layout_;
    return anchors;
}

void LayoutGroup::setBackgroundSkin(Ref<DisplayObject> skin) {
    setUnderlay(std::move(skin));
    invalidate();
}

void LayoutGroup::setClipContent(bool clip) {
    update(clipContent_, clip);
    // Switching on waits for `layoutChildren`, which has the bounds; it never removes a clip, so
    // that happens here.
    if (!clip)
        setClip(std::nullopt);
}

Size LayoutGroup::measure() {
    return layout().measure(Layout::itemsOf(*this), explicitWidth(), explicitHeight());
}

void LayoutGroup::layoutChildren() {
    if (underlay())
        underlay()->setSize(width(), height());
    if (clipContent_)
        setClip(localBounds());
    arrangeChildren();
}

void LayoutGroup::arrangeChildren() {
    layout().arrange(Layout::itemsOf(*this), size());
}

} // namespace platform
