#pragma once

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptValue.h"

namespace core {

using platform::ScriptError;
using platform::ScriptValue;

/// The one door to the rule script, which holds the game's balance. All games of a process share it.
/// content/rules/script-data.lua tells what each feature code takes and answers.
class ScriptEngine {
public:
    static constexpr int T00_RARITY = 0;
    static constexpr int T02_ELIXIR_SIZE = 2;
    static constexpr int T03_QUANTITY = 3;
    static constexpr int T04_SUMMON_TIME = 4;

    static constexpr int T10_Z = 10;
    static constexpr int T11_SPEED = 11;
    static constexpr int T12_HEALTH = 12;
    static constexpr int T13_SIZE_H = 13;
    static constexpr int T14_SIZE_V = 14;
    static constexpr int T15_FOCUS_RANGE = 15;
    static constexpr int T16_EXPLOSIVE = 16;
    static constexpr int T17_FOCUS_UNIT = 17;
    static constexpr int T18_FOCUS_HEIGHT = 18;
    static constexpr int T19_SELF_DAMMAGE = 19;

    static constexpr int T21_BULLET_SPEED = 21;
    static constexpr int T22_BULLET_DAMAGE = 22;
    static constexpr int T23_BULLET_SHOOT_GAP = 23;
    static constexpr int T24_BULLET_SHOOT_DELAY = 24;
    static constexpr int T25_BULLET_RANGE_MIN = 25;
    static constexpr int T26_BULLET_RANGE_MAX = 26;
    static constexpr int T27_BULLET_DAMAGE_AREA = 27;
    static constexpr int T28_BULLET_EXPLODE_DELAY = 28;
    static constexpr int T29_BULLET_FORCE_KILL = 29;

    static constexpr int T41_CHALLENGE_MODE = 41;
    static constexpr int T42_CHALLENGE_TYPE = 42;
    static constexpr int T44_CHALLENGE_CAPACITY = 44;
    static constexpr int T45_CHALLENGE_WAITTIME = 45;
    static constexpr int T46_CHALLENGE_DURATION = 46;
    static constexpr int T47_CHALLENGE_ELIXIRSPEED = 47;
    static constexpr int T48_CHALLENGE_REWARDCOEF = 48;
    static constexpr int T51_CHALLENGE_JOIN_REQS = 51;
    static constexpr int T52_CHALLENGE_RUN_REQS = 52;
    static constexpr int T53_CHALLENGE_TICKET_REWARD = 53;

    static constexpr int T61_BATTLE_NUM_TUTORS = 61;
    static constexpr int T62_BATTLE_NUM_COVERS = 62;
    static constexpr int T63_BATTLE_NUM_ROUND = 63;
    static constexpr int T64_BATTLE_PAUSE_TIME = 64;
    static constexpr int T66_BATTLE_SUMMON_POS = 66;
    static constexpr int T67_BATTLE_BOT_BOUNTY = 67;
    static constexpr int T68_BATTLE_UNIT_ENEMIES = 68;
    static constexpr int T69_BATTLE_ELIXIR_RATIO = 69;

    static constexpr int T81_TROPHY_ROAD = 81;

    using Arg = const ScriptValue&;

    /// Replaces the script. One that does not parse is only traced; then there are no rules, and every query throws
    /// `ScriptError` until a script parses.
    static void initialize(std::string text, int forAppVersion);
    /// Whether the last script parsed.
    static bool isReady();

    /// Runs the script; null when the run fails. An argument that is left out keeps its value of an earlier query.
    static ScriptValue get(int type, Arg arg0 = {}, Arg arg1 = {}, Arg arg2 = {}, Arg arg3 = {});
    /// Rounded; 0 for an answer that is no number.
    static int getInt(int type, Arg arg0 = {}, Arg arg1 = {}, Arg arg2 = {}, Arg arg3 = {});
    /// Throws `ScriptError` for an answer that is no boolean.
    static bool getBool(int type, Arg arg0 = {}, Arg arg1 = {}, Arg arg2 = {}, Arg arg3 = {});

    static inline std::string script;
    /// Decides the names under which the script finds its arguments.
    static inline int appVersion = 0;
    /// The script's own version.
    static inline double version = 0;
};

} // namespace core
