/*
 * Draws an icon whose side is worked out on each draw from the button's height and its pressed
 * state.
 */
#include "client/controls/buttons/IconButton.h"

namespace client {

void IconButton::setCurrentState(State state) {
    // The icon's size depends on the state, so a new state needs a new draw().
    invalidate();
    SimpleLayoutButton::setCurrentState(state);
}

void IconButton::initialize() {
    SimpleLayoutButton::initialize();
    if (options_.bgTexture)
        setBackgroundSkin(make<Image>(options_.bgTexture, options_.bgScaleGrid));
    iconDisplay_ = add<ImageLoader>(Anchor::center());
}

void IconButton::draw() {
    // A height of 100 at scale 0.6 gives a side of 60, or 54 while pressed. Without an explicit
    // height the scale cancels out and the texture's own height is used.
    const double side = explicitHeight().value_or(options_.texture.height() / options_.iconScale) * options_.iconScale *
                        (currentState() == State::Down ? 0.9 : 1);
    iconDisplay_->setSource(options_.texture);
    iconDisplay_->setSize(side, side);
    SimpleLayoutButton::draw();
}

} // namespace client
