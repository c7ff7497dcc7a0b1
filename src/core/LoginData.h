#pragma once

#include "core/InitData.h"
#include "core/utils/lists/IntList.h"

namespace core {

/// What a new account starts with, and the limits of every account.
struct LoginData {
    /// The name of a player who has not chosen one.
    static constexpr std::string_view GUEST_NAME = "guest";

    /// The record of a new account with these resources and this deck.
    InitData newAccount(int id) const;

    int nameMinLen = 3;
    int nameMaxLen = 12;
    int deckSize = 3;
    int forceVersion = 2700;
    int noticeVersion = 2800;
    std::string coreVersion = "2800.1217180905";

    IntIntMap buildingsLevel;
    IntIntMap resources{"1:0,2:-4,3:100,4:50,6:10,101:1,102:1,103:1,104:1,105:1,106:1,107:1,108:1"};
    IntList exchanges = {21, 22, 23, 101, 111, 112, 113, 114};
    /// Card types in slot order. In the game of a battle's side it is replaced by that side's deck.
    std::vector<int> deck = {102, 104, 108, 101, 105, 106, 103, 107};
};

} // namespace core
