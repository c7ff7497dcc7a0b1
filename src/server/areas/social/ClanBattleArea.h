#pragma once

#include "server/Area.h"

#include <map>

namespace server {

class BattleArea;
class ChatArea;

/// Friendly battles between clan mates, each of which is one row of the clan's chat.
class ClanBattleArea final : public Area {
public:
    explicit ClanBattleArea(Server& server);

    void onLogout(int playerId) override;
    void onBattleStarted(int battleId, const std::vector<int>& playerIds) override;
    void onBattleEnded(int battleId, const std::vector<int>& playerIds) override;

private:
    struct Offer {
        int rowId;
        int challengeIndex;
    };

    void message(const Request& request, int clanId);
    void offer(const Request& request, int clanId);
    void accept(const Request& request, ServerObject row);
    void withdraw(int playerId);

    ChatArea& chat_;
    BattleArea& battles_;
    /// By the id of the player who waits.
    std::map<int, Offer> offers_;
    /// The row of each running battle.
    std::map<int, int> rows_;
};

} // namespace server
