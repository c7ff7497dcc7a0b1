/*
 * Filters reward records into a map of outcomes, takes such a map once, and starts the subclass's
 * reveal with it. `setOutcomes` stores the map before it calls `reveal`, so every override may
 * read `outcomes()`.
 */
#include "client/controls/overlays/rewards/EarnOverlay.h"

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "core/Game.h"
#include "platform/wire/ServerObject.h"

namespace client {

using namespace core::ResourceType;

core::IntIntMap EarnOverlay::getOutcomse(const ServerArray& rewards) {
    core::IntIntMap outcomes;
    for (const ServerObject& reward : rewards.objects()) {
        const int key = reward.getInt("t");
        if (isCard(key) || isBook(key) || key == R3_CURRENCY_SOFT || key == R4_CURRENCY_HARD || key == R6_TICKET)
            outcomes.set(key, reward.getInt("c"));
    }
    return outcomes;
}

void EarnOverlay::setOutcomes(const core::IntIntMap& outcomes) {
    // A second map, or one that comes after disposal, is dropped, so the reveal starts at most
    // once.
    if (isDisposed() || outcomes_)
        return;
    // `reveal` may use what `initialize` makes, such as the book of `OpenBookOverlay`, so that has
    // to exist first.
    initializeNow();
    outcomes_ = outcomes;
    reveal();
}

void EarnOverlay::abandon() {
    close();
}

void EarnOverlay::dressCard(Armature& armature, int reward) {
    constexpr int rarestSkin = 2;
    // A card of rarity 3 would wear skin 2, and whatever is not a card wears skin 0.
    const int rarity = isCard(reward) ? std::min(core::Card::rarityOf(reward), rarestSkin) : 0;
    armature.replaceDisplay("template", getTexture(fmt::format("cards/{}", reward)));
    for (const char* slot : {"back", "frame"})
        armature.replaceDisplay(slot, OpenBookOverlay::factory().getTexture(fmt::format("cards/{}-{}", slot, rarity)));
}

Ref<DisplayObject> EarnOverlay::addTapArea(std::function<void()> onTap) {
    // It reaches beyond the overlay, which a resized window may have left margins around.
    const auto area = add<SimpleLayoutButton>(Anchor::fill(-stageWidth()));
    area->setName("reveal");
    area->on(Event::TRIGGERED, this, std::move(onTap));
    return area;
}

} // namespace client
