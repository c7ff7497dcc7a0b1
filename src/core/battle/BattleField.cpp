/*
 * Runs one battle on a fixed clock. Elapsed milliseconds are cut into steps of 25, and a step
 * moves the clock, settles the round break and the pause, fills the elixir, then steps the units
 * with their collision worlds and last the bullets. Disposal only marks an object; a later pass
 * that finds it marked drops it from its map. `initialize` supplies the map and the games, and
 * `update` does nothing until the caller has also moved `state` on from waiting.
 */
#include "core/battle/BattleField.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/battle/bullets/Bullet.h"
#include "core/battle/units/Card.h"
#include "core/battle/units/Unit.h"
#include "core/constants/CardTypes.h"
#include "core/events/BattleEvent.h"
#include "core/socials/Challenge.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/Diagnostics.h"

#include <utility>

#include <fmt/core.h>

namespace core {
namespace {

/// Longer than any battle lasts.
constexpr int NEVER_SECONDS = 2000;
constexpr int ROUND_BREAK_MS = 2000;

// Side 0 advances towards smaller y and side 1 towards larger. With the middle at 600, a unit of
// side 0 is across at 599, and at exactly 600 neither side counts.
bool isPioneer(const Unit& unit) {
    return unit.side == 0 ? unit.y < BattleField::HEIGHT / 2 : unit.y > BattleField::HEIGHT / 2;
}

} // namespace

void BattleField::initialize(Setup setup) {
    // Checked before anything is stored, so a rejected setup leaves the field as it was.
    if (!setup.game_0 || !setup.game_1 || !setup.field || (setup.side != 0 && setup.side != 1))
        throw std::invalid_argument("A battle needs two games, a map and a side of 0 or 1");
    side = setup.side;
    now = setup.now;
    startAt = base::roundToInt(setup.startAt);
    // In milliseconds, while `setup.startAt` is in seconds. Neither time comes due until something
    // sets it earlier.
    pauseTime = resetTime = (setup.startAt + NEVER_SECONDS) * 1000;
    field = std::move(setup.field);
    singleMode = setup.game_1->player->cards.empty();
    friendlyMode = setup.friendlyMode;
    extraTime = setup.hasExtraTime ? field->times.get(3) : 0;
    units.clear();
    bullets.clear();
    // Reads the mode from the stored map, since `setup.field` has been emptied by the move above.
    elixirUpdater = ElixirUpdater(field->mode);
    elixirUpdater.init();
    games = {std::move(setup.game_0), std::move(setup.game_1)};
}

void BattleField::requireTargetsForDecks() const {
    for (const auto& [ofSide, deck] : decks)
        for (const auto& [type, card] : *deck)
            if (CardTypes::isHero(type) && card->speed > 0)
                throw std::invalid_argument(
                    fmt::format("The map of mode {} has no target pair for the walking hero {} of side {}", field->mode,
                                type, ofSide));
}

void BattleField::update(int ms) {
    while (ms != 0 && state >= STATE_1_CREATED && state <= STATE_3_PAUSED) {
        const bool holdsAStep = ms >= DELTA_TIME;
        // Time beyond one step is parked in the remainder and taken back as the next round's `ms`.
        // With nothing carried, 60 runs a step and leaves 35, which runs another and leaves 10 for
        // the next call.
        remainigTime = base::wrapAdd(remainigTime, holdsAStep ? ms - DELTA_TIME : ms);
        if (holdsAStep)
            forceUpdate(DELTA_TIME);
        ms = remainigTime >= DELTA_TIME ? std::exchange(remainigTime, 0) : 0;
    }
}

void BattleField::forceUpdate(int ms) {
    deltaTime = ms;
    now += ms;
    // Must precede the pause check: it moves `pauseTime` ahead and restarts the field, so this
    // same step already runs the units again.
    if (resetTime <= now)
        killPioneers();
    followPauseTime();
    // Comes before the state check, so elixir flows during a pause too.
    elixirUpdater.update(ms, getDuration() > getTime(1));
    if (state > STATE_2_STARTED || !field)
        return;
    stepUnits();
    stepBullets();
}

void BattleField::followPauseTime() {
    if (pauseTime > now && state == STATE_3_PAUSED)
        state = STATE_2_STARTED;
    else if (pauseTime <= now && state == STATE_2_STARTED)
        state = STATE_3_PAUSED;
    else
        return;
    // Reports only the changes made here; the round break switches `state` itself and fires
    // nothing.
    fireEvent(0, BattleEvent::PAUSE, state);
}

template <class T>
void BattleField::updateAll(const ObjectMap<T>& objects, std::vector<base::Ref<T>>& snapshot) {
    garbage_.clear();
    // An update may add or remove objects, so the loop walks a copy that also keeps them alive. An
    // object added meanwhile waits for the next step.
    objects.copyTo(snapshot);
    for (const auto& object : snapshot) {
        if (object->disposed())
            garbage_.push_back(object->id);
        else
            object->update();
    }
    snapshot.clear();
}

void BattleField::stepUnits() {
    updateAll(units, steppedUnits_);
    field->air.step();
    field->ground.step();
    // Removal follows the collision steps, so a unit found disposed takes part in them once more.
    // The ids must be used up before `stepBullets`, which refills the same list.
    for (const int id : std::views::reverse(garbage_)) {
        if (const Unit* unit = units.get(id))
            field->worldAt(unit->card->z).remove(*unit);
        units.remove(id);
    }
}

void BattleField::stepBullets() {
    updateAll(bullets, steppedBullets_);
    for (const int id : garbage_)
        bullets.remove(id);
}

void BattleField::requestKillPioneers(int winnerSide) {
    // A request during a break is dropped, so it can neither prolong the break nor change the
    // side.
    if (state > STATE_2_STARTED)
        return;
    pioneerSide = winnerSide;
    resetTime = now + ROUND_BREAK_MS;
    pauseTime = now;
    state = STATE_3_PAUSED;
}

void BattleField::killPioneers() {
    // Without pushing both times ahead, the removal would repeat at the next step.
    pauseTime = resetTime = now + NEVER_SECONDS * 1000;
    for (Unit& unit : units.values())
        if (unit.side == pioneerSide && isPioneer(unit))
            unit.dispose();
    state = STATE_2_STARTED;
}

void BattleField::explodeBullet(const Bullet& bullet) {
    const Card& shot = *bullet.card;
    for (Unit& unit : units.values()) {
        const bool friendly = unit.side == bullet.side;
        // Negative damage heals, so it concerns the own side alone; other damage concerns the
        // opponent, and the own side too if the shot is explosive.
        const bool concerned = shot.bulletDamage < 0 ? friendly : !friendly || shot.explosive;
        if (unit.disposed() || !concerned)
            continue;
        const double distance = CoreUtils::getDistance(unit.x, unit.y, bullet.x, bullet.y);
        // Measured to the unit's edge: an area of 50 and a `sizeH` of 30 reach a distance of 80,
        // inclusive.
        if (distance - shot.bulletDamageArea - unit.card->sizeH <= 0)
            unit.hit(shot.bulletDamage);
    }
}

void BattleField::fireEvent(int dispatcherId, std::string_view type, int data) {
    trace("Battle event {} from {}: {}", type, dispatcherId, data);
    BattleEvent event(type, data);
    dispatchEvent(event);
}

int BattleField::getTime(int index) const {
    // Extra time shifts each phase alike: 120 with an extra 60 becomes 180.
    return field && index >= 0 && index <= 3 ? field->times.get(index) + extraTime : 0;
}

bool BattleField::isTouchdown() const {
    return field && field->mode == Challenge::MODE_1_TOUCHDOWN;
}

int BattleField::getSummonState(int ofSide) const {
    if (isTouchdown())
        return SUMMON_AREA_THIRD;
    const auto stands = [this](int id) {
        const Unit* building = units.get(id);
        // A disposed building may still be in the map, yet its lane is already open.
        return building && !building->disposed();
    };
    // Right and left as the attacker sees them.
    const bool rightStands = stands(ofSide == 0 ? 4 : 3);
    const bool leftStands = stands(ofSide == 0 ? 2 : 5);
    if (rightStands)
        return leftStands ? SUMMON_AREA_HALF : SUMMON_AREA_LEFT;
    return leftStands ? SUMMON_AREA_RIGHT : SUMMON_AREA_BOTH;
}

bool BattleField::validateSummonPosition(const Point2& point) {
    return point.x >= SUMMON_PADDING && point.x <= WIDTH - SUMMON_PADDING && point.y >= SUMMON_PADDING &&
           point.y <= HEIGHT - SUMMON_PADDING;
}

Point2& BattleField::fixSummonPosition(Point2& point, int cardType, int summonState) const {
    point.x = CoreUtils::clamp(point.x, SUMMON_PADDING, WIDTH - SUMMON_PADDING);
    point.y = CoreUtils::clamp(point.y, lowestSummonY(point.x, cardType, summonState), HEIGHT - SUMMON_PADDING);
    return point;
}

// The smallest y allowed, on the side towards the opponent: 32 for a spell, about 832 in
// touchdown, about 432 in an open lane and 632 in a closed one. An x of exactly 450 belongs to the
// left lane.
double BattleField::lowestSummonY(double x, int cardType, int summonState) const {
    if (CardTypes::isSpell(cardType))
        return SUMMON_PADDING;
    if (isTouchdown())
        return HEIGHT * 0.6666 + SUMMON_PADDING;
    const int lane = x > WIDTH / 2 ? SUMMON_AREA_RIGHT : SUMMON_AREA_LEFT;
    const bool isOpen = summonState >= SUMMON_AREA_BOTH || summonState == lane;
    return HEIGHT * (isOpen ? 0.3333 : 0.5) + SUMMON_PADDING;
}

base::Ref<IntCardMap> BattleField::getDeckCards(Game& game, std::span<const int> cardsTypes, int friendlyMode) {
    auto deck = std::make_shared<IntCardMap>(true);
    // Types that the player does not own are skipped, so the deck can be shorter than the list.
    for (const int type : cardsTypes)
        if (auto owned = game.player->cards.get(type))
            deck->set(type, friendlyMode > 0 ? std::make_shared<Card>(game, type, FRIENDLY_LEVEL) : owned);
    return deck;
}

void BattleField::onDispose() {
    // Set first, so whatever the disposals below trigger finds the field already disposed.
    state = STATE_5_DISPOSED;
    for (Unit& unit : units.values())
        unit.dispose();
    for (Bullet& bullet : bullets.values())
        bullet.dispose();
    units.clear();
    bullets.clear();
    // The bodies of the units hold them, and with them whatever draws them.
    if (field) {
        field->air.tessels.clear();
        field->ground.tessels.clear();
    }
    EventDispatcher::onDispose();
}

} // namespace core
