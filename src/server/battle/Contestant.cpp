/*
 * Takes a side's snapshot and makes a game from one. A person's deck is copied out of the account
 * by of(). A computer starts as a deckless contestant with the rival's xp and points, whose game
 * is filled with cards and then read through the same of().
 */
#include "server/battle/Contestant.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/battle/BattleField.h"

namespace server {

namespace ResourceType = core::ResourceType;

namespace {

constexpr std::array COMPUTER_NAMES{"Juniper", "Bramblefoot", "Kaveh",   "Marigold", "Rostam",   "Thistledown",
                                    "Shirin",  "Old Oak",     "Pebbles", "Arash",    "Hazelnut", "Golnar"};
// Each name has its own id, 1000 to 1011 for the twelve. They must stay below FIRST_HUMAN_ID, or
// isComputer() takes them for people.
constexpr int FIRST_COMPUTER_ID = 1000;

} // namespace

Contestant Contestant::of(core::Player& player, int friendlyMode) {
    Contestant side{player.id, player.nickName, player.get_xp(), player.get_point(), player.get_battleswins()};
    // A selected type for which the player has no card is left out, so the deck may come out
    // shorter than the selection, or empty.
    for (const int type : player.getSelectedDeck().values())
        if (const auto card = player.cards.get(type))
            side.deck.push_back(
                {type, friendlyMode > 0 ? core::BattleField::FRIENDLY_LEVEL : std::max(1, card->level)});
    return side;
}

Contestant Contestant::computerAgainst(const Contestant& rival) {
    const int pick = base::Random::shared().below(COMPUTER_NAMES.size());
    const auto game = Contestant{FIRST_COMPUTER_ID + pick, COMPUTER_NAMES[pick], rival.xp, rival.point}.makeGame();
    game->player->fillCards();

    Contestant computer = of(*game->player);
    // If the rival's cards average 4.75, the cap is 5: a card of level 7 drops to 5, one of level
    // 2 stays.
    for (DeckCard& card : computer.deck)
        card.level = std::min(card.level, rival.level());
    return computer;
}

bool Contestant::isComputer() const {
    return id < core::Player::FIRST_HUMAN_ID;
}

int Contestant::level() const {
    double sum = 0;
    for (const DeckCard& card : deck)
        sum += card.level;
    // An empty deck counts as level 1, which also avoids dividing by zero.
    return deck.empty() ? 1 : base::roundToInt(sum / deck.size());
}

std::vector<int> Contestant::cardTypes() const {
    std::vector<int> types;
    for (const DeckCard& card : deck)
        types.push_back(card.type);
    return types;
}

base::Ref<core::Game> Contestant::makeGame() const {
    core::InitData record{.id = id, .nickName = name};
    record.resources = {
        {ResourceType::R1_XP, xp}, {ResourceType::R2_POINT, point}, {ResourceType::R13_BATTLES_WINS, wins}};
    for (const DeckCard& card : deck)
        record.cardsLevel.set(card.type, card.level);
    auto game = std::make_shared<core::Game>();
    game->init(std::move(record));
    return game;
}

} // namespace server
