/*
 * Plays "collect" for one reward and lets the animation's own sound event "scoreboard-0" bring out
 * the burst, the confetti and the caption. The armature is not built until `reveal`, when the
 * outcomes are in, and until `showDetails` has run a touch does not close the overlay.
 */
#include "client/controls/overlays/rewards/NewCardOverlay.h"

#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/Game.h"
#include "platform/skeleton/ArmatureEvent.h"

namespace client {

void NewCardOverlay::reveal() {
    setName("new-card");
    armature_ = OpenBookOverlay::factory().buildArmatureDisplay("collect");
    armature_->setTouchable(false);
    armature_->setScale(2);
    armature_->setPosition(stageWidth() / 2, 0.8 * height());
    // The listener is set before `play`, so that no event at the start of the animation is missed.
    armature_->on(ArmatureEvent::SOUND_EVENT, this, [this](const ArmatureEvent& event) {
        if (event.name == "scoreboard-0")
            showDetails();
        playSound(event.name);
    });
    dressCard(*armature_, type);
    armature_->play("open", 1);
    addChild(armature_);

    if (isNewCard())
        add<ShadowLabel>({.text = loc("new_card_label"), .fontSize = 1.3},
                         Anchor{.top = 0.23 * height(), .centerX = 0});
}

bool NewCardOverlay::isNewCard() const {
    return core::ResourceType::isCard(type) && !player().cards.exists(type);
}

void NewCardOverlay::showDetails() {
    closeOnStage = true;
    // The slot's bounds are in the armature's own units. Its matrix, with the scale of 2 and the
    // position, turns them into those of the overlay, where the burst is added.
    const Point middle = armature_->matrix().apply(armature_->slotBounds("template").center());

    const auto burst = make<UIParticleSystem>("explode");
    burst->config.startSize *= 4;
    burst->config.speed *= 4;
    burst->setPosition(middle);
    addChildAt(burst, 1);

    const auto confetti = make<UIParticleSystem>("scrap", 5);
    confetti->config.startSize *= 4;
    confetti->setPosition(stageWidth() / 2, -0.1 * height());
    // It takes the same index as the burst and so pushes it up: the confetti lies under the burst.
    addChildAt(confetti, 1);

    const auto caption = add<ShadowLabel>({.text = isNewCard() ? loc(fmt::format("card_title_{}", type))
                                                               : "x" + StrUtils::getNumber(outcomes()->firstValue()),
                                           .fontSize = 1.9});
    caption->setIncludeInLayout(false);
    // With the pivot at half the text's width, the caption unfolds from its middle to both sides.
    caption->setPivot(caption->textSize().width / 2, 0);
    caption->setPosition(stageWidth() / 2, 0.55 * height());
    tween(*caption, 0.4s, Ease::OutBack).from(Prop::scaleX, 0).to(Prop::scaleX, 1);
}

} // namespace client
