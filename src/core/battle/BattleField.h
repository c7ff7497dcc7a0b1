#pragma once

#include "base/EventDispatcher.h"
#include "core/battle/ElixirUpdater.h"
#include "core/battle/ObjectMap.h"
#include "core/battle/fieldes/FieldData.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/maps/IntIntCardMap.h"

#include <span>

namespace core {

class Bullet;
class Game;
class Unit;

/// The simulation of one battle. Both clients and the server step it, so its arithmetic and its orders of visiting
/// are a contract. Coordinates are those of side 0, which plays from the bottom. Dispatches `BattleEvent::PAUSE`.
class BattleField : public base::EventDispatcher {
public:
    static constexpr int WIDTH = 900;
    static constexpr int HEIGHT = 1200;
    static constexpr int PADDING = 40;
    static constexpr int SUMMON_PADDING = 32;
    /// The factor by which the view squashes depth and height.
    static constexpr double CAMERA_ANGLE = CoreUtils::CAMERA_ANGLE;
    /// The length of a step in milliseconds.
    static constexpr int DELTA_TIME = 25;
    static constexpr int BETWEEN_UPDATE_THRESHOLE = 50;
    static constexpr int LOW_NETWORK_CONNECTION_THRESHOLD = 5000;
    static constexpr bool DEBUG_MODE = false;
    /// The level of every card in a friendly battle.
    static constexpr int FRIENDLY_LEVEL = 9;

    static constexpr int STATE_0_WAITING = 0;
    static constexpr int STATE_1_CREATED = 1;
    static constexpr int STATE_2_STARTED = 2;
    static constexpr int STATE_3_PAUSED = 3;
    static constexpr int STATE_4_ENDED = 4;
    static constexpr int STATE_5_DISPOSED = 5;

    static constexpr int SUMMON_AREA_THIRD = -1;
    static constexpr int SUMMON_AREA_HALF = 0;
    static constexpr int SUMMON_AREA_RIGHT = 1;
    static constexpr int SUMMON_AREA_LEFT = 2;
    static constexpr int SUMMON_AREA_BOTH = 3;

    struct Setup {
        base::Ref<Game> game_0;
        base::Ref<Game> game_1;
        std::unique_ptr<FieldData> field;
        /// The local player's.
        int side = 0;
        /// Server time in seconds.
        double startAt = 0;
        /// Server time in milliseconds.
        double now = 0;
        bool hasExtraTime = false;
        int friendlyMode = 0;
    };

    /// Leaves `state` and `decks` to the caller. Throws `std::invalid_argument` without both games, a map and a side.
    void initialize(Setup setup);

    /// Advances in steps of `DELTA_TIME` and carries the rest to the next call.
    void update(int ms);
    /// One step of any length. A negative one rewinds the clock, the elixir and the walking, but not the bullets.
    void forceUpdate(int ms);
    /// Pauses now; two seconds later the side's units beyond the middle are removed and the field runs again.
    void requestKillPioneers(int winnerSide);
    /// Deals an exploding bullet's damage, or its healing, to the units in its area.
    void explodeBullet(const Bullet& bullet);
    void fireEvent(int dispatcherId, std::string_view type, int data);

    /// A phase time of the map in seconds; 0 when there is none.
    int getTime(int index) const;
    /// Seconds since the start.
    double getDuration() const { return now / 1000 - startAt; }
    /// 0 for the local side, 1 for the other.
    int getColorIndex(int ofSide) const { return ofSide == side ? 0 : 1; }

    /// The summon area that a side's buildings leave open to its opponent.
    int getSummonState(int ofSide) const;
    /// These two take a point as the summoner sees it, with the own side at the bottom.
    static bool validateSummonPosition(const Point2& point);
    Point2& fixSummonPosition(Point2& point, int cardType, int summonState) const;

    /// A battle deck, with its draw queue, of those of the types that the game's player owns.
    static base::Ref<IntCardMap> getDeckCards(Game& game, std::span<const int> cardsTypes, int friendlyMode);
    /// Throws `std::invalid_argument`, as for a map that cannot be played on, when a deck holds a walking hero: a hero
    /// walks to the map's target pair of its own id, and summons are numbered only as they come, so no map holds the
    /// pair of every hero that might be played. Call it once `decks` are filled, before anything is charged.
    void requireTargetsForDecks() const;

    int state = STATE_0_WAITING;
    int side = 0;
    /// The simulation's clock, in milliseconds of server time.
    double now = 0;
    int startAt = 0;
    /// The length of the step being run.
    int deltaTime = DELTA_TIME;
    int remainigTime = 0;
    /// The field is paused while `now` is at or past this.
    double pauseTime = 0;
    /// When the pioneers of `pioneerSide` are removed.
    double resetTime = -1;
    int pioneerSide = 0;
    int extraTime = 0;
    int friendlyMode = 0;
    /// The local player's summons so far, which the tutorial follows.
    int numSummonedUnits = 0;
    /// The server numbers the spells with this.
    int spellId = 1000000;
    int difficulty = 0;
    int arena = 0;
    bool singleMode = false;

    std::unique_ptr<FieldData> field;
    /// By side.
    std::array<base::Ref<Game>, 2> games;
    IntIntCardMap decks;
    ElixirUpdater elixirUpdater;
    /// A disposed object stays until the next step.
    ObjectMap<Unit> units;
    ObjectMap<Bullet> bullets;

protected:
    void onDispose() override;

private:
    bool isTouchdown() const;
    double lowestSummonY(double x, int cardType, int summonState) const;
    void killPioneers();
    void followPauseTime();
    void stepUnits();
    void stepBullets();
    /// Updates the live objects among those present now, and collects the ids of the disposed ones.
    template <class T>
    void updateAll(const ObjectMap<T>& objects, std::vector<base::Ref<T>>& snapshot);

    // Kept between steps for their storage.
    std::vector<int> garbage_;
    std::vector<base::Ref<Unit>> steppedUnits_;
    std::vector<base::Ref<Bullet>> steppedBullets_;
};

} // namespace core
