/*
 * Looks up in the rule script which card to drag where, and shows it as a swipe overlay. `start`,
 * `newRound` and `cover` each pass a phase and a progress number to `showSummonTutorial`, which
 * reads the hint, keeps its forced point and adds the overlay. `shown_` holds weak references, so
 * it doesn't keep closed overlays alive.
 */
#include "client/controls/battle/SummonHints.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/battle/BattleDeckCard.h"
#include "client/controls/overlays/tutorial/TutorialSwipeOverlay.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"
#include "core/Player.h"
#include "core/battle/BattleField.h"
#include "core/scripts/ScriptEngine.h"

namespace client {

using core::ScriptEngine;

// `field` has been moved from, so the mode is read through `field_`. `mode_` and `wins_` must stay
// declared before the script values that need them, as members are set up in that order.
SummonHints::SummonHints(Ref<core::BattleField> field, std::vector<Ref<BattleDeckCard>> hand)
    : field_(std::move(field)), hand_(std::move(hand)), mode_(field_->field->mode), wins_(player().get_battleswins()),
      inTutorial_(wins_ < appModel().maxTutorBattles),
      numCovers_(ScriptEngine::getInt(ScriptEngine::T62_BATTLE_NUM_COVERS, mode_, wins_)),
      numRounds_(ScriptEngine::getInt(ScriptEngine::T63_BATTLE_NUM_ROUND, mode_, wins_)) {}

void SummonHints::start() {
    if (inTutorial_)
        showSummonTutorial("start", wins_);
}

void SummonHints::newRound(int round) {
    if (inTutorial_ && round <= numRounds_)
        showSummonTutorial("newround", wins_);
}

void SummonHints::cover() {
    if (!inTutorial_)
        return;
    const int summons = field_->numSummonedUnits;
    // The pause doesn't depend on `numCovers_`, so it may follow a summon that has no hint.
    if (const int pause = ScriptEngine::getInt(ScriptEngine::T64_BATTLE_PAUSE_TIME, mode_, wins_, summons); pause > 0)
        field_->pauseTime = field_->now + pause;
    // Wins fill the tens and summons the units: 2 wins and 3 summons give 23.
    if (summons <= numCovers_)
        showSummonTutorial("cover", wins_ * 10 + summons);
}

void SummonHints::showSummonTutorial(std::string_view phase, int progress) {
    // A card may still be played in the moment before the end overlay comes, but nothing would take its hint away.
    if (field_->state >= core::BattleField::STATE_4_ENDED)
        return;
    // The list holds the slot in the hand, the target's x and y, the delay in milliseconds (1500
    // becomes 1.5 s) and whether the target is forced.
    const core::ScriptValue hint = ScriptEngine::get(ScriptEngine::T66_BATTLE_SUMMON_POS, mode_, phase, progress);
    const int slot = hint[0].toInt();
    if (!hint.isList() || slot < 0 || slot >= std::ssize(hand_))
        return;
    const Point target{hint[1].toNumber(), hint[2].toNumber()};
    // A hint that doesn't insist also clears a forced point left by an earlier one.
    forcedPoint_ = hint[4].isTrue() ? std::optional(target) : std::nullopt;

    // Any hint still showing stays until the player's next touch, which closes them all.
    const Point card = hand_[static_cast<std::size_t>(slot)]->boundsOnStage().center();
    std::erase_if(shown_, [](const auto& hint) { return hint.expired(); });
    shown_.push_back(navigator().add<TutorialSwipeOverlay>(
        TutorialTask{.type = TutorialTask::TYPE_SWIPE,
                     .points = {card, appModel().battleFieldView->fieldToStage(target)},
                     .startAfter = Seconds(hint[3].toNumber() / 1000)}));
}

void SummonHints::removeAll() {
    for (const auto& shown : std::exchange(shown_, {}))
        if (const auto hint = shown.lock(); hint && !hint->isClosing())
            hint->close();
}

} // namespace client
