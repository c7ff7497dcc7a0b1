/*
 * Stacks a figure's stills and clips at set-up, then passes each playback call to every clip,
 * which keeps the marks of a side in step with the figure beneath them. The order in which set-up
 * adds the layers is the order in which they are drawn.
 */
#include "client/views/units/elements/UnitBody.h"

#include "base/Random.h"
#include "client/views/ArtRules.h"
#include "core/constants/CardTypes.h"

namespace client {

void UnitBody::setUp() {
    Sprite::setUp();
    addStill(ArtRules::BASE);
    // Types with shared art take side 0's clip here; the other side's marks come last, over the
    // overlay.
    addClip(has_side(cardType_) ? 0 : colorIndex_);
    addStill(ArtRules::OVERLAY);
    if (has_side(cardType_) && colorIndex_ != 0)
        addClip(colorIndex_);
    if (core::CardTypes::isTroop(cardType_))
        startFrame_ = base::Random::shared().below(clips_.front()->numFrames());
    setCurrentFrame(startFrame_);
}

void UnitBody::setColor(Color color) {
    // The cast holds because set-up adds nothing but pictures and clips.
    for (const auto& layer : children())
        static_cast<Image&>(*layer).setColor(color);
}

void UnitBody::setCurrentFrame(int frame) {
    for (const auto& clip : clips_)
        clip->setCurrentFrame(frame);
}

void UnitBody::play() {
    for (const auto& clip : clips_)
        clip->play();
}

void UnitBody::pause() {
    for (const auto& clip : clips_)
        clip->pause();
}

void UnitBody::setLoop(bool loop) {
    for (const auto& clip : clips_)
        clip->setLoop(loop);
}

void UnitBody::updateTexture(std::string_view anim, std::string_view dir) {
    for (const auto& clip : clips_)
        clip->updateTexture(anim, dir);
}

void UnitBody::addStill(std::string_view rule) {
    // The picture is named like the rule that asks for it.
    if (!artRules().get(cardType_, rule).empty())
        add<Image>(getTexture(UnitMC::baseName(cardType_, colorIndex_).append(rule)));
}

void UnitBody::addClip(int colorIndex) {
    // The art follows the argument but the direction follows the body's own side, so a shared clip
    // still faces the other side.
    clips_.push_back(
        add<UnitMC>(UnitMC::baseName(cardType_, colorIndex), UnitMC::firstDirection(colorIndex_), UnitMC::BODY_FPS));
}

} // namespace client
