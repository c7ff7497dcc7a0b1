#pragma once

#include "core/Game.h"
#include "server/Records.h"

namespace server {

/// A player's record as a live core game. Change it through the core's rules; the transaction saves it.
class Account {
public:
    Account(std::unique_ptr<core::Game> game, ServerObject saved) : game_(std::move(game)), saved_(std::move(saved)) {}

    int id() const { return player().id; }
    core::Game& game() const { return *game_; }
    core::Player& player() const { return *game_->player; }

private:
    friend class Accounts;

    std::unique_ptr<core::Game> game_;
    /// What the database holds.
    ServerObject saved_;
};

} // namespace server
