#include "client/controls/groups/GradientHilight.h"

namespace client {

namespace {

bool isVertical(GradientHilight::Direction direction) {
    return direction == GradientHilight::Direction::Top || direction == GradientHilight::Direction::Bottom;
}

} // namespace

void GradientHilight::setUp() {
    const bool vertical = isVertical(options_.direction);
    mirrored_ = options_.direction == Direction::Bottom || options_.direction == Direction::Left;
    setAlpha(options_.alpha);
    setTouchable(false);
    setVisible(false);

    clip_ = add<MovieClip>(getTextures(vertical ? "animations/light-v/" : "animations/light-h/"), 40);
    clip_->setColor(options_.color);
    clip_->setBlendMode(BlendMode::Add);
    clip_->setScale9Grid(vertical ? Rect{1, 2, 1, 56} : Rect{2, 1, 56, 1});
    clip_->on(Event::COMPLETE, this, &GradientHilight::clip_completeHandler);
}

void GradientHilight::play() {
    setVisible(true);
    clip_->play();
}

void GradientHilight::stop() {
    setVisible(false);
    replay_.cancel();
    clip_->stop();
}

void GradientHilight::layoutChildren() {
    const bool flipX = mirrored_ && !isVertical(options_.direction);
    const bool flipY = mirrored_ && !flipX;
    clip_->setPosition(flipX ? width() : 0, flipY ? height() : 0);
    clip_->setSize(flipX ? -width() : width(), flipY ? -height() : height());
}

void GradientHilight::onAddedToStage() {
    VornsLayout::onAddedToStage();
    if (options_.autoplay)
        play();
}

void GradientHilight::clip_completeHandler() {
    stop();
    if (options_.loopMode == LOOP_MODE_BIDIRECTIONAL)
        update(mirrored_, !mirrored_);
    if (options_.loopMode != LOOP_MODE_ONE)
        replay_ = after(options_.loopDelay, [this] { play(); });
}

} // namespace client
