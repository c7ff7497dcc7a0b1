/*
 * Draws a star that swaps between a lit and an unlit picture. `active` and `deactive` change the
 * state first, and `bounceFrom` then takes the picture from it and springs to the full size.
 */
#include "client/controls/battle/StarCheck.h"

#include "client/views/effects/UIParticleSystem.h"

#include <utility>

namespace client {
namespace {

Texture pictureOf(bool lit) {
    return getTexture(lit ? "gold-key" : "gold-key-off");
}

} // namespace

StarCheck::StarCheck(bool actived, double size) : Image(pictureOf(actived)), actived_(actived), size_(size) {
    setTouchable(false);
    alignPivot();
    setSize(size, size);
}

std::array<Ref<StarCheck>, 3> StarCheck::addThree(Sprite& parent, Point middle, int lit) {
    const auto addStar = [&](int number, double size, Point offset) {
        // With `lit` 2 the stars numbered 1 and 2 start lit, without burst or spring.
        const auto star = parent.add<StarCheck>(number <= lit, size);
        star->setPosition(middle + offset);
        return star;
    };
    return {addStar(1, 220, {0, -50}), addStar(2, 180, {256, 0}), addStar(3, 180, {-256, 0})};
}

void StarCheck::active() {
    // The exchange returns the old state, so lighting a lit star does nothing.
    if (std::exchange(actived_, true))
        return;
    if (parent()) {
        const auto burst = make<UIParticleSystem>("explode", 0.1);
        burst->config.speed *= 5;
        burst->config.startSize *= 3;
        burst->config.lifespan *= 0.1;
        burst->setPosition(position());
        // Taking the star's own index puts the burst just behind it.
        parent()->addChildAt(burst, parent()->getChildIndex(*this));
    }
    bounceFrom(2);
}

void StarCheck::deactive() {
    if (std::exchange(actived_, false))
        bounceFrom(0.8);
}

void StarCheck::bounceFrom(double factor) {
    setTexture(pictureOf(actived_));
    stopTweens();
    // For a size of 220 the spring starts at 440 when lit and at 176 when put out.
    setSize(factor * size_, factor * size_);
    tween(*this, 0.6s, Ease::OutBack).to(Prop::width, size_).to(Prop::height, size_);
}

} // namespace client
