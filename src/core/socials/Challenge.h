#pragma once

#include "core/exchanges/ExchangeItem.h"
#include "core/socials/Attendee.h"

namespace core {

class Game;
class Player;

/// A kind of battle that the player can pick. Times are in seconds.
class Challenge {
public:
    static constexpr int STATE_0_WAIT = 0;
    static constexpr int STATE_1_STARTED = 1;
    static constexpr int STATE_2_END = 2;

    static constexpr int MODE_0_HQ = 0;
    static constexpr int MODE_1_TOUCHDOWN = 1;
    static constexpr int MODE_2_BAZAAR = 2;
    static constexpr int MODE_3_CLUB = 3;

    static constexpr int TYPE_0_OPEN = 0;
    static constexpr int TYPE_1_REWARD = 1;
    static constexpr int TYPE_2_RANKING = 2;
    static constexpr int TYPE_3_PROGRESS = 3;

    /// The rule script defines the indexes below this.
    static constexpr int NUM_SCRIPTED = 4;
    static constexpr int ALWAYS_UNLOCKED = -10;

    Challenge(const Game* game, int index, int type, int mode);
    /// The challenge of this index as the rule script has it for the game's player.
    static Challenge fromScript(const Game& game, int index);

    /// The trophy point that unlocks a challenge.
    static int getUnlockAt(const Game& game, int index);
    /// The resource that counts the battles entered in a mode.
    static int getEntryCode(int mode);
    /// The exchange of entering one battle.
    static ExchangeItem getExchangeItem(int mode, const IntIntMap& requirements, int arena);
    /// The rank rewards of a challenge type.
    static IntArenaMap getRewards(int type);
    static int getLastIndex(const Game& game);
    static int getlowestJoint(const Player&) { return getEntryCode(MODE_0_HQ); }
    static std::string_view getTargetLabel(int) { return "challenge_wins"; }

    int getState(int now) const;
    /// Charges one battle if the challenge is on; answers a reply code.
    int run(Game& game, int now, int arena) const;

    /// Ranks the attendees: by points, and among equals the latest first.
    void sort();
    /// -1 for somebody who does not attend.
    int indexOfAttendees(int attendeeId) const;
    IntIntMap getRewardByRank(int rank) const;
    IntIntMap getRewardByAttendee(int attendeeId);

    int index;
    int id = 0;
    int type;
    int mode;
    int startAt = 0;
    int duration = 28800;
    int waitTime = 7200;
    int capacity = 20;
    int unlockAt = 0;
    IntIntMap joinRequirements;
    IntIntMap runRequirements;
    IntArenaMap rewards;
    std::vector<Attendee> attendees;
    bool rewardCollected = false;
};

} // namespace core
