/*
 * Shows a key image that rests at 104, four fifths of its 130 tile. A lit one starts at the full
 * tile and shrinks to that size.
 */
#include "client/controls/items/RatingItemRenderer.h"

namespace client {

namespace {

constexpr double SIDE = 130;
constexpr double RESTING_SIDE = 0.8 * SIDE;

} // namespace

void RatingItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSize(SIDE, SIDE);
    setQuickHitArea(true);
    image_ = add<Image>(getTexture("gold-key-off"));
    // With the pivot in the middle, the image shrinks about the centre of the tile.
    image_->alignPivot();
    image_->setPosition(SIDE / 2, SIDE / 2);
}

void RatingItemRenderer::commitData() {
    AbstractTouchableListItemRenderer::commitData();
    const bool lit = item<RatingMark>().lit;
    setName(fmt::format("mark-{}", index() + 1));
    image_->setTexture(getTexture(lit ? "gold-key" : "gold-key-off"));
    // A tween left from an earlier commit would go on changing the size set below.
    image_->stopTweens();
    const double side = lit ? SIDE : RESTING_SIDE;
    image_->setSize(side, side);
    if (lit)
        tween(*image_, 0.5s, Ease::OutBack).to(Prop::width, RESTING_SIDE).to(Prop::height, RESTING_SIDE);
}

} // namespace client
