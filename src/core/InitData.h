#pragma once

#include "core/utils/maps/IntIntIntMap.h"
#include "core/utils/maps/IntStrMap.h"

namespace core {

/// A decoded player record, from which `Game::init` builds the model. The player goes on to share its decks, so a
/// record serves one game only.
struct InitData {
    int id = 0;
    std::string nickName;
    IntIntMap resources;
    /// Card type to level.
    IntIntMap cardsLevel;
    IntIntMap operations;
    IntStrMap prefs;
    IntIntIntMap decks;

    int appVersion = 0;
    std::string market;
    int sessionsCount = 0;
    int lastLogin = 0;
    int createAt = 0;
};

} // namespace core
