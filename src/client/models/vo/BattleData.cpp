/*
 * Turns the reply that starts a battle into a playable field and the state around it. The
 * constructor copies the plain values, lets `buildField` make the two games, the map and the
 * decks, and then sorts the two player records into own and opposing side. Entry is charged after
 * that, and the clock is set last. The later steps read `battleField`, so it must be complete
 * before them. The free functions at the end find the battle through the app's battle view and
 * hand out its outcomes one by one.
 */
#include "client/models/vo/BattleData.h"

#include "base/Numbers.h"
#include "base/Trace.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/views/BattleFieldView.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "core/utils/TextForm.h"

#include <ranges>

namespace client {
namespace {

using platform::ServerObject;

constexpr int STEPS_PER_BATTLE = 20;
constexpr int BATTLES_WITH_STEPS = 6;

// Side 0 is kept under "p0" and side 1 under "p1".
const ServerObject& recordOf(const ServerObject& reply, int side) {
    return reply.getObject(fmt::format("p{}", side));
}

BattleSide readSide(const ServerObject& record) {
    return {record.getInt("id"), record.getText("name"), record.getInt("point"), record.getInt("score")};
}

/// The card types of a text such as "102:1,104:3", in its order.
std::vector<int> deckOrder(std::string_view deck) {
    std::vector<int> types;
    for (const auto item : std::views::split(deck, ','))
        types.push_back(core::TextForm::readInt(std::string_view(item.begin(), item.end())));
    return types;
}

// Makes one side's game from its record. The local player's resources come from the account, while
// another player's start with just the wins of the record.
Ref<core::Game> makeGame(const ServerObject& record) {
    core::InitData initData;
    initData.id = record.getInt("id");
    if (initData.id == player().id)
        initData.resources = player().resources;
    else // The computer's units are weaker against a beginner, and a spectator must see them so too.
        initData.resources.set(core::ResourceType::R13_BATTLES_WINS, record.getInt("wins"));
    // Set after the branch above, so that the record's experience and points replace those copied
    // from the local player.
    initData.resources.set(core::ResourceType::R1_XP, record.getInt("xp"));
    initData.resources.set(core::ResourceType::R2_POINT, record.getInt("point"));
    initData.cardsLevel.parse(record.getText("deck"));

    const auto sideGame = std::make_shared<core::Game>();
    sideGame->init(std::move(initData));
    // The deck text serves twice: for the card levels above, and here for the order of the cards.
    sideGame->loginData.deck = deckOrder(record.getText("deck"));
    return sideGame;
}

} // namespace

BattleData::BattleData(ServerObject reply, double replyAge) : sfsData(std::move(reply)) {
    // Without a room the id stays at -1.
    if (sfsData.containsKey("roomId"))
        roomId = sfsData.getInt("roomId");
    userType = sfsData.getInt("userType");
    singleMode = sfsData.getBool("singleMode");
    // Must run before the sides are read, because the viewer's side comes from the field.
    buildField();
    allise = readSide(recordOf(sfsData, battleField->side));
    // For a viewer on side 1 the own record is "p1", and 1 - 1 = 0 makes "p0" the opponent's.
    axis = readSide(recordOf(sfsData, 1 - battleField->side));

    // Whoever comes back to a running battle has paid for it already.
    if (!isSpectator() && !sfsData.getBool("rejoin"))
        chargeEntry();

    // Adds the time that has passed since the reply came. A `now` of 10200 ms with an age of 300
    // ms gives 10500 ms, which the seconds clock takes rounded up as 11.
    const double now = sfsData.getDouble("now") + replyAge;
    timeManager().setNow(base::toInt(std::ceil(now / 1000)));
    timeManager().setMillis(now);
}

core::IntCardMap& BattleData::getAlliseDeck() const {
    return *battleField->decks.get(battleField->side);
}

core::IntCardMap& BattleData::getAxiseDeck() const {
    return *battleField->decks.get(1 - battleField->side);
}

double BattleData::getAlliseEllixir() const {
    return battleField->elixirUpdater.bars[battleField->side];
}

// Three wins give 3 * 20 = 60; from six wins on the result stays at 120.
int BattleData::getBattleStep() const {
    return std::min(BATTLES_WITH_STEPS, player().get_battleswins()) * STEPS_PER_BATTLE;
}

void BattleData::buildField() {
    const int mode = sfsData.getInt("mode");
    const std::string map = appModel().assets->getJsonText(fmt::format("map-{}", mode));
    battleField = make<core::BattleField>();
    battleField->initialize({.game_0 = makeGame(recordOf(sfsData, 0)),
                             .game_1 = makeGame(recordOf(sfsData, 1)),
                             .field = std::make_unique<core::FieldData>(mode, map),
                             .side = sfsData.getInt("side"),
                             .startAt = sfsData.getDouble("startAt"),
                             .now = sfsData.getDouble("now"),
                             .friendlyMode = sfsData.getInt("friendlyMode")});
    battleField->state = core::BattleField::STATE_1_CREATED;
    // The decks are built from the games that `initialize` has received, in the card order which
    // `makeGame` stored in each.
    for (const int side : {0, 1}) {
        core::Game& sideGame = *battleField->games[side];
        battleField->decks.set(
            side, core::BattleField::getDeckCards(sideGame, sideGame.loginData.deck, battleField->friendlyMode));
    }
    // Comes after the loop because it works on the decks of both sides.
    battleField->requireTargetsForDecks();
}

// Looks up the challenge's cost by the reply's index, builds an exchange from it for this mode and
// arena, and books it at the battle's start time. A refusal is only traced, and the battle goes
// on.
void BattleData::chargeEntry() const {
    using core::ScriptEngine;
    const core::IntIntMap cost(ScriptEngine::get(ScriptEngine::T52_CHALLENGE_RUN_REQS, sfsData.getInt("index")).text());
    auto entry = core::Challenge::getExchangeItem(battleField->field->mode, cost, player().get_arena());
    const int response = exchanger().tryExchange(entry, battleField->startAt);
    if (response != core::MessageTypes::RESPONSE_SUCCEED)
        base::trace("The battle's entry could not be charged: {}", response);
}

std::optional<TakenOutcome> takeBattleOutcome(const std::function<bool(const RewardData&)>& wanted) {
    BattleData* battle = latestBattle();
    if (!battle)
        return std::nullopt;
    const auto found = std::ranges::find_if(battle->outcomes, wanted);
    if (found == battle->outcomes.end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator. The position counts what is left at
    // this moment: after the second of three outcomes is taken at 1, the former third is also
    // found at 1.
    const TakenOutcome taken{*found, static_cast<int>(found - battle->outcomes.begin())};
    battle->outcomes.erase(found);
    return taken;
}

// The view keeps the ownership, so callers must not hold the pointer beyond the view's battle.
BattleData* latestBattle() {
    const auto& view = appModel().battleFieldView;
    return view ? view->battleData.get() : nullptr;
}

} // namespace client
