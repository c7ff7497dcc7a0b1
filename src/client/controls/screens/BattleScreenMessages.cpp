// What the server says during a battle, and the battle's end.

#include "base/Trace.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/battle/BattleHUD.h"
#include "client/controls/overlays/BattleWaitingOverlay.h"
#include "client/controls/overlays/EndBattleOverlay.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/managers/SoundManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/BattleOutcome.h"
#include "client/views/BattleFieldView.h"
#include "core/Player.h"
#include "core/battle/units/Card.h"
#include "core/battle/units/Unit.h"
#include "core/socials/Challenge.h"

namespace client {
namespace {

using core::BattleField;

constexpr int WINNING_SCORE = 3;

void defeat(BattleField& field, int side) {
    // A card with speed 0 is a building. Buildings fall with the rest only while the player has
    // fought fewer than `maxTutorBattles` battles; after that they stay standing.
    const bool buildingsToo = player().get_battlesCount() < appModel().maxTutorBattles;
    for (core::Unit& unit : field.units.values())
        if (unit.side == side && (buildingsToo || unit.card->speed > 0))
            unit.hit(BattleFieldView::FATAL_HIT);
}

} // namespace

// Messages go through three phases. Before the start reply only BATTLE_START counts and others are
// dropped. From the reply until the HUD exists they are queued in `backlog_`, and from then on
// they are handled on arrival.
void BattleScreen::sfsConnection_extensionResponseHandler(const ServerEvent& event) {
    if (hud)
        handle({event.cmd, event.params});
    else if (startReply_)
        backlog_.push_back({event.cmd, event.params});
    else if (event.cmd == SFSCommands::BATTLE_START)
        acceptStartReply(event.params);
}

void BattleScreen::sfsConnection_connectionLostHandler() {
    messages_.cancel();
    *IN_BATTLE = false;
    // With a HUD the battle is already on show, and the field stays. Earlier, the field is
    // disposed and the ready listener removed, so that a waiting startBattle or failToStart does
    // not run afterwards.
    if (hud)
        return;
    fieldView_->dispose();
    waiting_->off(Event::READY, this);
}

// Needs the HUD and the battle's record, which is why callers come here only once `hud` is set.
// Commands not listed are ignored.
void BattleScreen::handle(const Message& message) {
    const auto& [command, params] = message;
    if (command == SFSCommands::BATTLE_SEND_STICKER)
        hud->showBubble(params.getInt("t"), false);
    else if (command == SFSCommands::BATTLE_SUMMON)
        fieldView_->summonUnits(params.getArray("units"), params.getDouble("time"));
    else if (command == SFSCommands::BATTLE_UNIT_CHANGE)
        fieldView_->updateUnits(params);
    else if (command == SFSCommands::BATTLE_ELIXIR_UPDATE)
        updateElixir(params);
    else if (command == SFSCommands::BATTLE_NEW_ROUND)
        startNewRound(params);
    // A second end would pay the rewards twice.
    else if (command == SFSCommands::BATTLE_END && !endOverlay_)
        endBattle(params.getArray("outcomes"));
}

void BattleScreen::startNewRound(const ServerObject& round) {
    const BattleField& field = *battleData_->battleField;
    // Scores are held within 0 and 3, so a 5 from the server counts as 3.
    const auto scoreOf = [&](std::string_view side) { return std::clamp(round.getInt(side), 0, WINNING_SCORE); };
    const std::array scores{scoreOf("0"), scoreOf("1")};
    const int winner = round.getInt("winner");
    // The winner must be a side, 0 or 1; with any other value the whole message is dropped, scores
    // included.
    if (winner != 0 && winner != 1)
        return;
    // In a touchdown battle the pioneers are removed between rounds: at 2 to 1 it happens, at 3 to
    // 1 a side has reached the winning score and it does not.
    if (field.field->mode == core::Challenge::MODE_1_TOUCHDOWN && std::ranges::max(scores) < WINNING_SCORE)
        fieldView_->requestKillPioneers(winner);
    // The server's scores go by side and the HUD's by viewpoint. For a player on side 1, scores of
    // 2 and 1 give `allise` 1 and `axis` 2.
    hud->updateScores({.round = round.getInt("round"),
                       .winnerSide = winner,
                       .allise = scores[field.side],
                       .axis = scores[1 - field.side],
                       .unitId = round.getInt("unitId")});
}

void BattleScreen::updateElixir(const ServerObject& elixir) {
    const int own = battleData_->battleField->side;
    // The key is the number of the side, and the own side is looked for first. With own side 0,
    // {"1": 7} sets the elixir of side 1 to 7.
    const int side = elixir.containsKey(std::to_string(own)) ? own : 1 - own;
    battleData_->battleField->elixirUpdater.updateAt(side, elixir.getInt(std::to_string(side)));
}

void BattleScreen::endBattle(const ServerArray& outcomes) {
    base::trace("The battle has ended");
    *IN_BATTLE = false;
    // Read before BattleOutcome::collect, which may change the player's counts; defeat reads its
    // count before that call too.
    const bool inTutorial = player().get_battleswins() <= appModel().maxTutorBattles;
    BattleField& field = *battleData_->battleField;
    fieldView_->catchUp();
    field.state = BattleField::STATE_4_ENDED;
    appModel().sounds->stopAll();
    hud->stopTimers();
    tween(*fieldView_, 5s, Ease::Out).delay(0.7s).to(Prop::scale, 0.95);
    removeTutorials();

    defeat(field, BattleOutcome::losingSide(outcomes));
    BattleOutcome::collect(outcomes, battleData_->getBattleStep());

    // Stored now although it is shown two seconds later: from here on `endOverlay_` marks the
    // battle as ended, which blocks a second end message and the tutorials.
    endOverlay_ = make<EndBattleOverlay>(battleData_, BattleOutcome::playerIndexIn(outcomes), outcomes, inTutorial);
    endOverlay_->once(Event::CLOSE, this, &BattleScreen::endOverlay_closeHandler);
    after(2s, [this] {
        fieldView_->setAsideUnseen();
        hud->end(endOverlay_);
    });
}

void BattleScreen::endOverlay_closeHandler() {
    // A negative index means that the player is not among the outcomes, so there is no battle to
    // leave and no offer to show.
    if (endOverlay_->playerIndex >= 0) {
        // The departure is sent before the sender is switched off.
        fieldView_->responseSender->leave();
        fieldView_->responseSender->actived = false;
        if (player().get_battleswins() > 5 && endOverlay_->score == 3 && player().get_arena() > 0)
            navigator().showOffer();
    }
    dispatch(Event::COMPLETE);
}

void BattleScreen::backButtonFunction() {
    // The key does nothing for a player who is fighting. Checking `hud` first also ensures that
    // `battleData_` exists.
    if (!hud || !battleData_->isSpectator())
        return;
    fieldView_->responseSender->leave();
    dispatch(Event::COMPLETE);
}

} // namespace client
