/*
 * Provides what the end of a battle needs whatever its layout: the constructor reduces the two
 * records to a score and a ratio, which then pick the sound, the backdrop colour and the
 * particles. A spectator gets ratio 1, hence the victory sound, but no particles and no rewards.
 * The rewards come from the player's own record, as rows for a subclass to show or extend.
 */
#include "client/controls/overlays/EndOverlay.h"

#include "client/models/vo/BattleData.h"
#include "client/views/effects/UIParticleSystem.h"
#include "core/Player.h"
#include "core/utils/TextForm.h"

namespace client {

using namespace core::ResourceType;

namespace {

// 3 to 2 gives 1.5, and 3 to 0 gives infinity. 0 to 0 gives NaN, which fails both `>` and `>=`
// against 1.
double ratioOf(int score, int opponentScore) {
    if (opponentScore != 0)
        return static_cast<double>(score) / opponentScore;
    return score > 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// `score` must be declared before `winRatio`, which is computed from it, and `rewards` may be
// moved from only after both have read it.
EndOverlay::EndOverlay(std::shared_ptr<BattleData> battleData, int index, ServerArray rewards, bool tutorial)
    : playerIndex(index), score(isSpectator() ? 0 : rewards.getObject(index).getInt("score")),
      winRatio(isSpectator() ? 1 : ratioOf(score, rewards.getObject(1 - index).getInt("score"))), inTutorial(tutorial),
      battleData_(std::move(battleData)), rewards_(std::move(rewards)) {
    closeOnStage = false;
    battleData_->outcomes.clear();
}

void EndOverlay::initialize() {
    fillStage();
    BaseOverlay::initialize();
    overlay_->setTouchable(false);
    playSound(winRatio >= 1 ? "outcome-victory" : "outcome-defeat");
    if (!isSpectator())
        after(0.8s, [this] { showParticles(); });
}

Ref<DisplayObject> EndOverlay::defaultOverlayFactory() {
    return makeBackdrop(isSpectator() ? 0 : winRatio > 1 ? 0x002211 : 0x331300, 0.7);
}

void EndOverlay::showParticles() {
    // Confetti falls from above the screen, and embers rise from below it.
    const bool won = winRatio >= 1;
    const auto particles = make<UIParticleSystem>(won ? "scrap" : "fire", 4);
    particles->config.startSize *= 4;
    particles->setPosition(stageWidth() / 2, stageHeight() * (won ? -0.1 : 1.05));
    // Right above the backdrop, and so below the rest of the content.
    addChildAt(particles, getChildIndex(*overlay_) + 1);
}

std::vector<RewardRow> EndOverlay::getRewardsCollection() const {
    std::vector<RewardRow> rows;
    if (isSpectator())
        return rows;
    for (const auto& [key, value] : ownRecord()) {
        const RewardRow row{.type = core::TextForm::readInt(key), .count = value.asInt()};
        // The first league does not speak of points yet.
        const bool points = row.type == R2_POINT && player().get_arena(player().get_point() - row.count) > 0;
        // With 30 points now and 30 of them won, the arena is looked up for 0.
        if (points || isBook(row.type) || row.type == R1_XP || row.type == R3_CURRENCY_SOFT)
            rows.push_back(row);
    }
    return rows;
}

} // namespace client
