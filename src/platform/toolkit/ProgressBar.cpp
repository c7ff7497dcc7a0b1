/*
 * Sizes a fill skin by the value's share of the range and lays it over a stretched background. The
 * sizes are applied in `layoutChildren`, which also picks the enabled or the disabled fill and
 * takes the other off the display. A skin's own size is recorded as it is set, before layout
 * stretches it.
 */
#include "platform/toolkit/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace platform {

double ProgressBar::ratio() const {
    if (minimum_ == maximum_)
        return 1;
    // This also works for a reversed range: 4 between a minimum of 10 and a maximum of 0 gives
    // 0.6. NaN fails the test below and gives 0.
    const double ratio = (value_ - minimum_) / (maximum_ - minimum_);
    return ratio > 0 ? std::min(ratio, 1.0) : 0;
}

void ProgressBar::setBackgroundSkin(Ref<DisplayObject> skin) {
    if (!background_.set(skin))
        return;
    backgroundSize_ = skin ? Size{skin->width(), skin->height()} : Size{};
    setUnderlay(std::move(skin));
    invalidate();
}

void ProgressBar::layoutChildren() {
    if (underlay())
        underlay()->setSize(width(), height());

    const Fill& shown = !isEnabled() && disabledFill_.skin.get() ? disabledFill_ : fill_;
    const Fill& other = &shown == &fill_ ? disabledFill_ : fill_;
    if (other.skin.get())
        other.skin.get()->removeFromParent();
    const Ref<DisplayObject>& skin = shown.skin.get();
    if (!skin)
        return;
    if (skin->parent() != this)
        addChildAt(skin, 0);

    const Rect area = fillArea();
    // An empty width of 10 in an area of 110 gives 60 at half.
    if (vertical_)
        skin->setSize(area.width, std::lerp(shown.emptySize.height, area.height, ratio()));
    else
        skin->setSize(std::lerp(shown.emptySize.width, area.width, ratio()), area.height);
    skin->setPosition(area.x, area.bottom() - skin->height());
}

void ProgressBar::replace(Fill& fill, Ref<DisplayObject> skin) {
    const Ref<DisplayObject> old = fill.skin.get();
    // Setting the same skin again must not go on to dispose it, as it is still in use.
    if (!fill.skin.set(skin) || old == skin)
        return;
    if (old)
        old->dispose();
    fill.emptySize = skin ? Size{skin->width(), skin->height()} : Size{};
    invalidate();
}

} // namespace platform
