/*
 * Measures the quests and turns ready when one of them is passed, both at each build and shortly
 * after the player's resources change.
 */
#include "client/controls/buttons/home/CollectableQuestsButton.h"

#include "client/managers/RewardCollector.h"
#include "core/Player.h"

namespace client {

void CollectableQuestsButton::initialize() {
    CollectableButton::initialize();
    player().resources.on(Event::CHANGE, this, [this] {
        // One check for a burst of changes.
        recheck_.cancel();
        // Changes at 0, 4 and 8 ms lead to a single check at about 18 ms.
        recheck_ = after(10ms, [this] { check(); });
    });
}

void CollectableQuestsButton::update() {
    reset();
    check();
    iconFactory(getTexture("home/tasks"));
    // Replaces the place at the end side that iconFactory() gives: here the picture fills the
    // button.
    iconDisplay_->setAnchor(Anchor::fill());
}

void CollectableQuestsButton::check() {
    RewardCollector::measureQuests();
    if (std::ranges::any_of(player().quests, &core::Quest::passed))
        state_ = core::ExchangeItem::CHEST_STATE_READY;
    backgroundFactory();
}

} // namespace client
