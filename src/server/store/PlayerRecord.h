#pragma once

#include "server/Records.h"

#include <memory>

namespace core {
class Game;
class Player;
} // namespace core

/// A player's state in the one form that is both stored and sent in the login reply: "name", "resources",
/// "operations", "prefs", "decks", "exchanges" and "quests".
namespace server::PlayerRecord {

/// A new account's game. Its shop items are blank until the shop fills them at the login.
std::unique_ptr<core::Game> initial(int id);

ServerObject write(const core::Game& game);
std::unique_ptr<core::Game> read(int id, const ServerObject& record);

/// Parts of the record that other replies carry too.
ServerArray writeResources(const core::Player& player);
ServerArray writeDecks(const core::Player& player);
ServerArray writeQuests(const core::Player& player);

} // namespace server::PlayerRecord
