#pragma once

#include "server/Area.h"

#include <list>

namespace server {

class BattleArea;
class BuddyArea;

/// Friendly battles between buddies: one asks, the other accepts, and either may cancel.
class BuddyBattleArea final : public Area {
public:
    explicit BuddyBattleArea(Server& server);

    void onLogout(int playerId) override;
    void onBattleStarted(int battleId, const std::vector<int>& playerIds) override;

private:
    struct Challenge {
        int askerId;
        int askedId;
        base::Handle expiry;
    };
    using Challenges = std::list<Challenge>;

    void message(const Request& request);
    void ask(const Request& request);
    void accept(const Request& request);
    void cancel(int playerId);

    /// A player takes part in at most one.
    Challenges::iterator challengeOf(int playerId);
    Challenge take(Challenges::iterator challenge);
    void tellBoth(const Challenge& challenge, const ServerObject& fields);

    BuddyArea& buddies_;
    BattleArea& battles_;
    Challenges challenges_;
};

} // namespace server
