#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

namespace core {
class Game;
class Player;
} // namespace core

namespace server {

/// One side of a battle as it was at the start; nothing that happens to the account later reaches it.
struct Contestant {
    struct DeckCard {
        int type;
        int level;
    };

    /// With the selected deck; in a friendly battle all its cards are of the same level.
    static Contestant of(core::Player& player, int friendlyMode = 0);
    /// A computer opponent with cards of the rival's league, none of a higher level than the rival's usual one.
    static Contestant computerAgainst(const Contestant& rival);

    bool isComputer() const;
    /// The mean level of the deck, which is also that of the side's buildings.
    int level() const;
    std::vector<int> cardTypes() const;
    /// The game that the side's cards belong to on the field.
    base::Ref<core::Game> makeGame() const;

    int id = 0;
    std::string name;
    int xp = 0;
    int point = 0;
    int wins = 0;
    std::vector<DeckCard> deck;
};

} // namespace server
