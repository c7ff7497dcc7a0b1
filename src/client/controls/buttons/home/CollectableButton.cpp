/*
 * Manages the background and the icon of a home page button, which are made on demand and dropped
 * together by reset(). initialize() calls the virtual update(), so a subclass can build its parts
 * there without an initialize() of its own.
 */
#include "client/controls/buttons/home/CollectableButton.h"

namespace client {
namespace {

/// The background's margins.
constexpr double RESTING = -2;
constexpr double SWOLLEN = -6;
// Positive, so the background shrinks under the finger: on a button 200 wide it goes from 204 at
// rest to 192.
constexpr double PRESSED = 4;

} // namespace

void CollectableButton::initialize() {
    SimpleLayoutButton::initialize();
    update();
}

void CollectableButton::setCurrentState(State touchState) {
    SimpleLayoutButton::setCurrentState(touchState);
    // A background without a top margin, such as one that a subclass places by its pivot, is left
    // alone. So is a ready one, whose anchor belongs to the pulse.
    if (backgroundDisplay_ && backgroundDisplay_->anchor().top && !isReady())
        backgroundDisplay_->setAnchor(Anchor::fill(touchState == State::Down ? PRESSED : RESTING));
}

void CollectableButton::backgroundFactory() {
    const Texture texture = getTexture(fmt::format("home/button-bg-{}", state_));
    if (backgroundDisplay_)
        return backgroundDisplay_->setSource(texture);
    backgroundDisplay_ = add<ImageLoader>(texture, Rect{22, 56, 4, 4}, Anchor::fill(RESTING));
    if (!isReady())
        return;
    tween(*backgroundDisplay_, 1.6s).delay(1.6s).repeat(0).reverse().value(RESTING, SWOLLEN, [this](double margin) {
        backgroundDisplay_->setAnchor(Anchor::fill(margin));
    });
}

void CollectableButton::iconFactory(Texture image) {
    if (!iconDisplay_)
        iconDisplay_ = add<ImageLoader>({.source = std::move(image), .touchable = false},
                                        Anchor{.end = 8, .centerY = -6, .width = 124, .height = 124});
}

void CollectableButton::reset() {
    disposeChildren();
    // The factories take a set reference for a living part, so one left here would keep the next
    // build from making its own.
    backgroundDisplay_ = iconDisplay_ = nullptr;
}

} // namespace client
