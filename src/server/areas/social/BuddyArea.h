#pragma once

#include "server/Area.h"

#include <map>

namespace server {

/// Friendships, which begin with an invitation link, and what friends see of each other.
class BuddyArea final : public Area {
public:
    explicit BuddyArea(Server& server);

    bool areBuddies(int a, int b) const;

    void onLogin(Session& session, Account& account, ServerObject& reply) override;
    void onLogout(int playerId) override;
    void onAccountChanged(Account& account) override;
    void onBattleStarted(int battleId, const std::vector<int>& playerIds) override;
    void onBattleEnded(int battleId, const std::vector<int>& playerIds) override;

private:
    ServerObject add(const Request& request);
    ServerObject remove(const Request& request);
    bool claimReward(const Request& request);

    std::vector<int> buddiesOf(int playerId) const;
    ServerObject presenceOf(int playerId) const;
    void show(int playerId, int toId);
    void showToBuddies(int playerId);

    /// The running battle of each player who has one.
    std::map<int, int> battles_;
    /// What the buddies of each online player were last told.
    std::map<int, ServerObject> shown_;
};

} // namespace server
