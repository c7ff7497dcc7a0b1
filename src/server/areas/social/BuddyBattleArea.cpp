/*
 * Carries a request for a friendly battle from one buddy to another until it is accepted,
 * cancelled or out of time. A single command arrives for all steps, and its "bs" selects the step.
 * Open requests stand in one list, in which a player appears at most once, as asker or as asked.
 * Logouts, battle starts and the timer all end a request through `cancel`, which does nothing for
 * a player without one.
 */
#include "server/areas/social/BuddyBattleArea.h"

#include "server/Server.h"
#include "server/areas/social/BuddyArea.h"
#include "server/battle/BattleArea.h"

#include <algorithm>

namespace server {
namespace {

constexpr int BUDDY_FRIENDLY_MODE = 2;
constexpr int CHALLENGE_INDEX = 0;
/// The asker's page is locked while it waits.
constexpr std::chrono::seconds PATIENCE{60};

/// The "bs" of a record.
constexpr int ASKED = 0;
constexpr int ACCEPTED = 1;
constexpr int CANCELLED = 3;
// Sent to the asker alone; the asked player hears nothing of the attempt.
constexpr int ABSENT = 4;

} // namespace

BuddyBattleArea::BuddyBattleArea(Server& server)
    : Area(server), buddies_(server.area<BuddyArea>()), battles_(server.area<BattleArea>()) {
    handle(SFSCommands::BUDDY_BATTLE, &BuddyBattleArea::message);
    // Binds the address of the buddy area, so watching is decided by its current friendships.
    battles_.allowWatching(std::bind_front(&BuddyArea::areBuddies, &buddies_));
}

void BuddyBattleArea::onBattleStarted(int, const std::vector<int>& playerIds) {
    for (const int playerId : playerIds)
        cancel(playerId);
}

void BuddyBattleArea::onLogout(int playerId) {
    cancel(playerId);
}

void BuddyBattleArea::message(const Request& request) {
    switch (request.integer("bs")) {
    case ASKED: return ask(request);
    case ACCEPTED: return accept(request);
    default: return cancel(request.playerId());
    }
}

void BuddyBattleArea::ask(const Request& request) {
    const int askerId = request.playerId();
    const int askedId = request.integer("o");
    // Ends whatever the asker is still part of, even a request made to them by somebody else. This
    // keeps the asker to one entry in the list.
    cancel(askerId);

    const bool reachable = buddies_.areBuddies(askerId, askedId) && server().sessions().isOnline(askedId);
    // All these obstacles get the same answer, so the asker does not learn which one it was.
    if (!reachable || battles_.isBusy(askerId) || battles_.isBusy(askedId) || challengeOf(askedId) != challenges_.end())
        return request.reply({{"s", askerId}, {"o", askedId}, {"bs", ABSENT}});

    // The timer keeps the player's id and not an iterator, which could be gone by then. When time
    // runs out, the "c" of the message is the asked player.
    challenges_.push_back({askerId, askedId, after(PATIENCE, [this, askedId] { cancel(askedId); })});
    tellBoth(challenges_.back(), {{"bs", ASKED}});
}

void BuddyBattleArea::accept(const Request& request) {
    const auto found = challengeOf(request.playerId());
    // Only the asked player can accept. The asker's id must match too, so that a late answer to
    // one buddy does not accept a newer request from another.
    require(found != challenges_.end() && found->askedId == request.playerId() &&
                found->askerId == request.integer("s"),
            "no such request");
    if (battles_.isBusy(found->askerId) || battles_.isBusy(found->askedId))
        return cancel(found->askerId);

    // The request must leave the list before the battle starts, because `onBattleStarted` cancels
    // what its players still have there and would report the accepted request as cancelled.
    const Challenge challenge = take(found);
    battles_.startFriendly(challenge.askerId, challenge.askedId, BUDDY_FRIENDLY_MODE, CHALLENGE_INDEX);
    tellBoth(challenge, {{"bs", ACCEPTED}});
}

void BuddyBattleArea::cancel(int playerId) {
    if (const auto found = challengeOf(playerId); found != challenges_.end())
        tellBoth(take(found), {{"bs", CANCELLED}, {"c", playerId}});
}

BuddyBattleArea::Challenges::iterator BuddyBattleArea::challengeOf(int playerId) {
    return std::ranges::find_if(challenges_, [&](const Challenge& challenge) {
        return challenge.askerId == playerId || challenge.askedId == playerId;
    });
}

// Copies the entry before erasing it, since the caller still needs the ids. The timer is stopped
// so that it cannot later end another request of the same player.
BuddyBattleArea::Challenge BuddyBattleArea::take(Challenges::iterator challenge) {
    Challenge taken = *challenge;
    taken.expiry.cancel();
    challenges_.erase(challenge);
    return taken;
}

// Both get the same record and tell their side by the ids. If 9 cancels a request from 7, it holds
// "s" 7, "o" 9, "bs" 3 and "c" 9, along with the asker's name.
void BuddyBattleArea::tellBoth(const Challenge& challenge, const ServerObject& fields) {
    ServerObject record{
        {"s", challenge.askerId}, {"sn", accounts().nameOf(challenge.askerId)}, {"o", challenge.askedId}};
    record.putAll(fields);
    for (const int playerId : {challenge.askerId, challenge.askedId})
        server().sessions().push(playerId, SFSCommands::BUDDY_BATTLE, record);
}

} // namespace server
