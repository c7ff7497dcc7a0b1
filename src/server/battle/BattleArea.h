#pragma once

#include "server/Area.h"

#include <map>

namespace core {
class Challenge;
}

namespace server {

class BattleRoom;
struct Contestant;

/// Matches players, runs their battles and pays for them.
class BattleArea final : public Area {
public:
    using WatchRule = std::function<bool(int watcherId, int playerId)>;

    explicit BattleArea(Server& server);
    ~BattleArea() override;

    /// Starts a clan (1) or buddy (2) battle in the mode of a challenge and answers its id. "battleStart" follows a
    /// moment later, so that the caller can first send the clients to their battle screens. Refuses the command when
    /// one of the two is offline or busy.
    int startFriendly(int playerA, int playerB, int friendlyMode, int challengeIndex);
    /// Lets somebody follow a running battle, from the side of `watchedId` if that is one of its players.
    void watch(int playerId, int battleId, int watchedId = 0);
    /// Administrators and clan mates may always watch; the rule names who else.
    void allowWatching(WatchRule rule) { watchRule_ = std::move(rule); }

    /// Whether the player is in a running battle or waits for one.
    bool isBusy(int playerId) const;
    /// The oldest first.
    std::vector<const BattleRoom*> running() const;

    void onLogin(Session& session, Account& account, ServerObject& reply) override;
    void onLogout(int playerId) override;

private:
    struct Waiting {
        int playerId;
        base::Handle patience;
    };

    void start(const Request& request);
    void cancel(const Request& request);
    void leave(const Request& request);
    void summon(const Request& request);
    void sticker(const Request& request);

    void startWatching(const Request& request);
    bool mayWatch(int watcherId, int playerId) const;
    void match(int playerId, int index);
    /// Takes the player who waits for this challenge off the list; none if there is nobody who can still pay for it.
    std::optional<int> takeWaiting(int index);
    void stopWaiting(int playerId);
    void startMatched(int playerId, std::optional<int> rivalId, int index);
    BattleRoom& open(const Contestant& side0, const Contestant& side1, const core::Challenge& challenge,
                     int friendlyMode);
    void leaveRooms(int playerId);

    void tick();
    void settle(BattleRoom& room);

    /// The battle that the player has to take part in: one that runs, or one whose end the client has yet to see.
    BattleRoom* roomOf(int playerId) const;
    /// Like `roomOf`, but refuses the command when there is none.
    BattleRoom& ownRoom(const Request& request);

    std::map<int, std::unique_ptr<BattleRoom>> rooms_;
    /// By challenge index. A second player is matched at once, so there is never more than one.
    std::map<int, Waiting> waiting_;
    WatchRule watchRule_;
    base::Handle ticker_;
    int lastId_ = 0;
};

} // namespace server
