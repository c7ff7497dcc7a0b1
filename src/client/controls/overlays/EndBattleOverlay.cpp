/*
 * Lays out the result of a battle in one scaled group: a heading for a draw or a friendly battle,
 * two ribbons, the rewards and the ok button. `lead()` and `isFriendly()` decide the heading and
 * the notes among the rewards. Flight positions are collected in `battleData_->outcomes`, the
 * stars' at once and the rewards' when their list has been laid out. The group has to be fitted
 * first, because the stars' place depends on its scale.
 */
#include "client/controls/overlays/EndBattleOverlay.h"

#include "base/Numbers.h"
#include "client/controls/battle/BattleHUD.h"
#include "client/controls/headers/BattleHeader.h"
#include "client/controls/items/battle/BattleOutcomeRewardItemRenderer.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/BattleData.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "core/constants/ExchangeType.h"
#include "core/scripts/ScriptEngine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

constexpr double UNIT = 48;
constexpr double OWN_RIBBON_TOP = 21 * UNIT;
constexpr double REWARD_GAP = 2 * UNIT;
/// What the content needs.
constexpr double CONTENT_HEIGHT = 37 * UNIT;

} // namespace

void EndBattleOverlay::initialize() {
    EndOverlay::initialize();
    setName("end-overlay");
    content_ = add<LayoutGroup>();
    fitContent();
    on(Event::RESIZE, this, &EndBattleOverlay::fitContent);

    if (isFriendly() || lead() == 0)
        content_->add<ShadowLabel>({.text = loc(isFriendly() ? "buddy_battle" : "draw_label"), .fontSize = 1.4},
                                   Anchor{.top = 3.5 * UNIT, .centerX = 0});
    addRibbons();

    if (score > 0 && !isFriendly())
        battleData_->outcomes.push_back(
            {stageWidth() / 2, OWN_RIBBON_TOP * content_->scaleY(), core::ResourceType::R17_STARS, score});
    const std::vector<RewardRow> rows = getRewardsCollection();
    if (!rows.empty())
        addRewards(rows);

    // Without rewards the button moves up into their place. With them the list ends at 26 * 48 +
    // 280 = 1528, and the button starts below it at 33 * 48 = 1584.
    const auto ok = content_->add<Button>(
        {.label = loc("popup_ok_label"), .styleName = MainTheme::STYLE_BUTTON_NEUTRAL, .name = "ok"},
        Anchor{.top = (rows.empty() ? 28 : 33) * UNIT, .centerX = 0, .width = 300, .height = 140});
    ok->on(Event::TRIGGERED, this, [this] { close(); });
    tween(*ok, 0.5s).delay(0.9s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void EndBattleOverlay::fitContent() {
    // At a height of 1332 the scale is 1332 / 1776 = 0.75. The width is divided by it so that the
    // shrunken group still spans the window. A taller window does not enlarge the content.
    const double scale = std::min(1.0, height() / CONTENT_HEIGHT);
    content_->setScale(scale);
    content_->setSize(width() / scale, CONTENT_HEIGHT);
}

void EndBattleOverlay::addRibbons() {
    const auto addRibbon = [this](const ServerObject& record, std::string name, double top) {
        return content_->add<BattleHeader>(std::move(name), record.getInt("id") == player().id, record.getInt("score"),
                                           Anchor{.top = top, .left = 100, .right = 100});
    };
    // Judged by the wins before this battle: a win has been counted already, but a loss or a friendly battle adds
    // none, and a human rival after the last tutorial battle is no trainer.
    const int winsBefore =
        player().get_battleswins() -
        (isSpectator() ? 0 : ownRecord().getInt(std::to_string(core::ResourceType::R13_BATTLES_WINS)));
    const std::string opponent = BattleHUD::getAxisName(winsBefore, opponentRecord().getText("name"));
    // In a draw neither ribbon gets the label, since both tests are strict.
    addRibbon(opponentRecord(), opponent, 11 * UNIT)->showWinnerLabel(lead() < 0);
    const std::string own = BattleHUD::getAlliseName(ownRecord().getText("name"));
    addRibbon(ownRecord(), own, OWN_RIBBON_TOP)->showWinnerLabel(lead() > 0);
}

void EndBattleOverlay::addRewards(std::vector<RewardRow> rows) {
    const auto list = content_->add<List>(Anchor{.top = 26 * UNIT, .left = 0, .right = 0, .height = 280});
    list->setBackgroundSkin(make<Quad>(1, 1, 0));
    list->backgroundSkin()->setAlpha(0.6);
    list->setLayout<HorizontalLayout>({.gap = REWARD_GAP, .hAlign = HAlign::Center, .vAlign = VAlign::Middle});
    // `recordFlight()` needs a tile for each row, and a virtual layout would make them just for
    // the rows in view.
    list->setVirtualLayout(false);
    list->setRenderer<BattleOutcomeRewardItemRenderer>();
    list->setItems(std::move(rows));
    // Only once the list has been placed do its tiles know where they lie.
    content_->once(Event::CREATION_COMPLETE, list.get(), [this, &list = *list] {
        for (int index = 0; index < list.itemCount(); ++index)
            recordFlight(*list.rendererAt(index));
    });
}

void EndBattleOverlay::recordFlight(const ItemRenderer& tile) {
    const auto& row = tile.item<RewardRow>();
    const bool lostPoints = row.type == core::ResourceType::R2_POINT && row.count < 0;
    // Notes and zero counts have nothing to fly, and lost points are left out as well; a negative
    // count of another type is still recorded.
    if (row.isNote() || row.count == 0 || lostPoints)
        return;
    // Measured on the stage, so the group's scale is already included.
    const Point center = tile.boundsOnStage().center();
    battleData_->outcomes.push_back({center.x, center.y, row.type, row.count});
}

std::vector<RewardRow> EndBattleOverlay::getRewardsCollection() const {
    using core::ScriptEngine;
    std::vector<RewardRow> rows = EndOverlay::getRewardsCollection();
    // A draw passes this test, so it can get the notes too.
    if (isSpectator() || isFriendly() || lead() < 0)
        return rows;

    if (!exchanger().findItem(core::ExchangeType::C110_BATTLES, core::ExchangeItem::CHEST_STATE_EMPTY,
                              timeManager().now()))
        rows.push_back({.type = RewardRow::NO_BOOK, .note = loc("battle_no_book")});
    // The battle's points are taken off first: with 430 now and 30 won, the arena is looked up for
    // 400.
    if (player().get_arena(player().get_point() - ownRecord().getInt("point")) > 0 &&
        ScriptEngine::get(ScriptEngine::T48_CHALLENGE_REWARDCOEF, battleData_->sfsData.getInt("type")).toNumber() <= 0)
        rows.push_back({.type = RewardRow::NO_POINT, .note = loc("battle_no_point")});
    return rows;
}

bool EndBattleOverlay::isFriendly() const {
    return battleData_->battleField->friendlyMode != 0;
}

int EndBattleOverlay::lead() const {
    // The callers use just the sign: 3 to 1 gives 2, and 1 to 3 gives -2.
    return base::wrapSub(ownRecord().getInt("score"), opponentRecord().getInt("score"));
}

} // namespace client
