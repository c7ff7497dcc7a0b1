#include "platform/toolkit/SimpleScrollBar.h"

#include "platform/toolkit/Button.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double SHORTEST_THUMB = 48;

} // namespace

void SimpleScrollBar::initialize() {
    Control::initialize();
    setTouchable(false);
    thumb_ = add<Button>();
    thumb_->setStyleName(horizontal_ ? HORIZONTAL_THUMB_STYLE : VERTICAL_THUMB_STYLE);
}

void SimpleScrollBar::show(Size view, double start, double end) {
    stopTweens();
    setAlpha(1);
    setSize(view.width, view.height);
    update(start_, std::clamp(start, 0.0, 1.0));
    update(end_, std::clamp(end, 0.0, 1.0));
}

void SimpleScrollBar::fadeOut() {
    tween(*this, 0.2s).to(Prop::alpha, 0);
}

void SimpleScrollBar::layoutChildren() {
    const Rect track = padding_.inside(size());
    const double room = horizontal_ ? track.width : track.height;
    const double share = end_ - start_;
    const double length = std::max(SHORTEST_THUMB, room * share);
    const double offset = share < 1 ? (room - length) * start_ / (1 - share) : 0;

    horizontal_ ? thumb_->setWidth(length) : thumb_->setHeight(length);
    thumb_->validate();
    if (horizontal_)
        thumb_->setPosition(track.x + offset, track.bottom() - thumb_->height());
    else
        thumb_->setPosition(isRightToLeft() ? padding_.right : track.right() - thumb_->width(), track.y + offset);
}

} // namespace platform
