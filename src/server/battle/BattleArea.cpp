/*
 * Takes players from their request to start through waiting, battle and payment. A request to
 * start leads back into the player's own battle, to somebody else's as a watcher, or into a new
 * one against a waiting player or the computer. Lone players wait in one map by challenge index,
 * and battles live in another by id. Each new battle goes through the same opening step, which
 * charges the entry and wakes a single ticker. That ticker advances every room, settles those that
 * are over and drops those that are done, until none is left.
 */
#include "server/battle/BattleArea.h"

#include "base/Trace.h"
#include "core/constants/StickerType.h"
#include "core/scripts/ScriptEngine.h"
#include "server/Server.h"
#include "server/battle/BattleRoom.h"
#include "server/battle/Rewards.h"
#include "server/web/AssetCatalog.h"

namespace server {

using namespace std::chrono_literals;
using core::Challenge;
using core::ScriptEngine;

namespace {

/// How long a player waits for another before the computer steps in.
constexpr auto PATIENCE = 3s;
constexpr auto FRIENDLY_START_DELAY = 300ms;
// The highest friendlyMode a watcher may ask for. With it the watched player is given by id,
// otherwise by name.
constexpr int BUDDY_BATTLE = 2;

// Pupils skip the waiting list and meet the computer at once, and their battle runs as a tutorial.
bool isPupil(const core::Player& player) {
    return player.get_battleswins() < ScriptEngine::getInt(ScriptEngine::T61_BATTLE_NUM_TUTORS, player.id);
}

// Only looks and takes nothing; the entry is charged when the battle opens. A player who waited is
// therefore checked a second time.
bool canPay(const core::Game& game, int index) {
    return game.player->has(Challenge::fromScript(game, index).runRequirements);
}

/// The same exchange as the client makes when the battle starts.
void chargeEntry(core::Game& game, const Challenge& challenge, int now) {
    auto entry = Challenge::getExchangeItem(challenge.mode, challenge.runRequirements, game.player->get_arena());
    game.exchanger->tryExchange(entry, now);
}

} // namespace

BattleArea::BattleArea(Server& server) : Area(server) {
    handle(SFSCommands::BATTLE_START, &BattleArea::start);
    handle(SFSCommands::BATTLE_CANCEL, &BattleArea::cancel);
    handle(SFSCommands::BATTLE_LEAVE, &BattleArea::leave);
    handle(SFSCommands::BATTLE_SUMMON, &BattleArea::summon);
    handle(SFSCommands::BATTLE_SEND_STICKER, &BattleArea::sticker);
}

// Defined here because the header only declares BattleRoom, and destroying the map of unique_ptr
// needs the complete type.
BattleArea::~BattleArea() = default;

// Marking the player as expected keeps the room within reach of roomOf even if the battle is
// settled before the client asks to start again.
void BattleArea::onLogin(Session&, Account& account, ServerObject& reply) {
    if (BattleRoom* room = roomOf(account.id())) {
        room->expect(account.id());
        reply.put("inBattle", true);
    }
}

// The waiting entry goes, so that its timer cannot start a battle for somebody who has left. A
// contestant only drops out of the audience: the battle runs on, and the next login finds it
// again.
void BattleArea::onLogout(int playerId) {
    stopWaiting(playerId);
    leaveRooms(playerId);
}

void BattleArea::start(const Request& request) {
    if (BattleRoom* room = roomOf(request.playerId()))
        return room->enter(request.playerId(), BattleRoom::Entry::Again);
    // A player with a battle has returned above, so being busy can only mean waiting here.
    require(!isBusy(request.playerId()), "waits for a battle already", MessageTypes::RESPONSE_ALREADY_SENT);
    // Has to come before the check of friendlyMode below, since a request to watch may carry 1 or
    // 2 there.
    if (!request.params().getText("spectatedUser").empty())
        return startWatching(request);

    // Holds up new battles only, as returning players and watchers have been dealt with above.
    // With maintenanceUntil at 1060 and now at 1000, the client is told 60.
    if (const int left = static_cast<int>(server().settings().maintenanceUntil - now()); left > 0 && !request.isAdmin())
        return request.reply({{"umt", left}});
    require(request.params().getInt("friendlyMode") == 0, "only the server starts friendly battles");
    const int index = request.integer("index", 0, Challenge::NUM_SCRIPTED - 1);
    const int record = request.player().getResource(core::ResourceType::R7_MAX_POINT);
    // A record that just equals the unlock value is enough.
    require(Challenge::getUnlockAt(request.game(), index) <= record, "the challenge is locked");
    require(canPay(request.game(), index), "cannot pay the entry", MessageTypes::RESPONSE_NOT_ENOUGH_REQS);

    if (isPupil(request.player()))
        startMatched(request.playerId(), std::nullopt, index);
    else
        match(request.playerId(), index);
}

// The one who waited becomes side 0 and the newcomer side 1. If A asks for challenge 2 and B does
// so a second later, they meet at once; if nobody comes within three seconds, the timer starts A
// against the computer.
void BattleArea::match(int playerId, int index) {
    if (const auto earlier = takeWaiting(index))
        return startMatched(*earlier, playerId, index);
    // The timer knows the challenge but not the player. That works because an entry and its timer
    // go together: a timer left running would take the next player in line too early.
    const auto patience = after(PATIENCE, [this, index] {
        if (const auto alone = takeWaiting(index))
            startMatched(*alone, std::nullopt, index);
    });
    // The slot is empty here, since takeWaiting removes whomever it finds, even one who cannot
    // pay.
    waiting_[index] = {playerId, patience};
}

std::optional<int> BattleArea::takeWaiting(int index) {
    const auto found = waiting_.find(index);
    if (found == waiting_.end())
        return std::nullopt;
    // Copied first, because stopWaiting erases the entry that it is read from.
    const int playerId = found->second.playerId;
    stopWaiting(playerId);
    // The player may have spent the price while waiting, so the check made at the start no longer
    // counts.
    if (canPay(accounts().get(playerId).game(), index))
        return playerId;
    // The player's own request was left without a reply when the waiting began, so the refusal is
    // pushed under the same command.
    server().sessions().push(playerId, SFSCommands::BATTLE_START, response(MessageTypes::RESPONSE_NOT_ENOUGH_REQS));
    return std::nullopt;
}

// Searches by player because the map is keyed by challenge. One entry at most can match, as a busy
// player is refused before being put on the list. Nothing happens for somebody who does not wait.
void BattleArea::stopWaiting(int playerId) {
    const auto found = std::ranges::find(waiting_, playerId, [](const auto& entry) { return entry.second.playerId; });
    if (found == waiting_.end())
        return;
    found->second.patience.cancel();
    waiting_.erase(found);
}

// Without a rival, the opponent is a computer contestant made to go against this player. It is not
// among the room's people, so only humans are entered.
void BattleArea::startMatched(int playerId, std::optional<int> rivalId, int index) {
    const Account& account = accounts().get(playerId);
    const Contestant player = Contestant::of(account.player());
    const Contestant rival =
        rivalId ? Contestant::of(accounts().get(*rivalId).player()) : Contestant::computerAgainst(player);
    BattleRoom& room = open(player, rival, Challenge::fromScript(account.game(), index), 0);
    for (const int id : room.people())
        room.enter(id, BattleRoom::Entry::First);
}

int BattleArea::startFriendly(int playerA, int playerB, int friendlyMode, int challengeIndex) {
    require(playerA != playerB, "a battle against oneself");
    // Both are checked before anything is opened or charged, so a refusal leaves neither player
    // changed.
    for (const int id : {playerA, playerB})
        require(server().sessions().isOnline(id) && !isBusy(id), "a player is away or busy");

    // Whatever its mode, a friendly battle is entered as the free challenge.
    const core::Game& game = accounts().get(playerA).game();
    Challenge challenge = Challenge::fromScript(game, 0);
    // With challengeIndex 3, the battle has the mode of challenge 3 but the index, type and
    // requirements of challenge 0.
    challenge.mode = Challenge::fromScript(game, challengeIndex).mode;
    const int battleId = open(Contestant::of(*game.player, friendlyMode),
                              Contestant::of(accounts().get(playerB).player(), friendlyMode), challenge, friendlyMode)
                             .id();
    // Captures ids and looks the room up again, since it may be gone by then. A player who has
    // entered meanwhile, or has logged in again and will ask by itself, is passed over.
    after(FRIENDLY_START_DELAY, [this, playerA, playerB] {
        for (const int id : {playerA, playerB})
            if (BattleRoom* room = roomOf(id); room && room->awaitsFirstEntry(id))
                room->enter(id, BattleRoom::Entry::First);
    });
    return battleId;
}

// Side 0 must be a human with an account, because the tutorial flag is read from it; side 1 may be
// the computer.
BattleRoom& BattleArea::open(const Contestant& side0, const Contestant& side1, const Challenge& challenge,
                             int friendlyMode) {
    auto room = std::make_unique<BattleRoom>(
        server().sessions(), ++lastId_, BattleTerms{challenge.index, challenge.type},
        BattleSetup{.sides = {side0, side1},
                    .mode = challenge.mode,
                    .map = server().assets().read(fmt::format("map-{}.json", challenge.mode)),
                    .nowMillis = nowMillis(),
                    .friendlyMode = friendlyMode,
                    .isTutorial = friendlyMode == 0 && isPupil(accounts().get(side0.id).player())});
    const std::vector<int> people = room->people();
    for (const int id : people) {
        chargeEntry(accounts().get(id).game(), challenge, room->battle().field().startAt);
        // The new room is not in the map yet, so this takes the player out of older rooms only,
        // such as one being watched.
        leaveRooms(id);
    }

    // Ids only grow, so the order of the map is the order of opening, on which running() relies.
    BattleRoom& opened = *(rooms_[lastId_] = std::move(room));
    // One ticker serves all rooms. It is started again here after tick() has cancelled it for want
    // of rooms.
    if (!ticker_.isActive())
        ticker_ = Object::every(std::chrono::milliseconds(core::BattleField::DELTA_TIME), [this] { tick(); });
    // Comes after the room is stored, so that an area which lists the running battles finds this
    // one among them.
    for (const auto& area : server().areas())
        area->onBattleStarted(opened.id(), people);
    return opened;
}

void BattleArea::startWatching(const Request& request) {
    const int friendlyMode = request.integer("friendlyMode", 0, BUDDY_BATTLE);
    const std::string& name = request.params().getText("spectatedUser");
    // In mode 0 the battle's id decides and both contestants match, so the right to watch either
    // is enough and that one's side is shown. In mode 2 the name "57" means player 57; in mode 1
    // it is compared with the players' names.
    const auto isAskedFor = [&](const BattleRoom& room, int playerId) {
        if (friendlyMode == 0)
            return room.id() == request.integer("index");
        return name == (friendlyMode == BUDDY_BATTLE ? std::to_string(playerId) : accounts().nameOf(playerId));
    };
    for (const BattleRoom* room : running())
        for (const int playerId : room->people())
            if (isAskedFor(*room, playerId) && (request.isAdmin() || mayWatch(request.playerId(), playerId)))
                return watch(request.playerId(), room->id(), playerId);
    throw Refusal(MessageTypes::RESPONSE_NOT_FOUND, "no such battle that the player may watch");
}

bool BattleArea::mayWatch(int watcherId, int playerId) const {
    const auto clan = server().clans().ofPlayer(playerId);
    // The rule is optional, and calling an empty std::function would throw.
    return (clan && server().clans().roleOf(clan->id, watcherId)) || (watchRule_ && watchRule_(watcherId, playerId));
}

void BattleArea::watch(int playerId, int battleId, int watchedId) {
    const auto found = rooms_.find(battleId);
    require(found != rooms_.end() && !found->second->isSettled(), "no such battle", MessageTypes::RESPONSE_NOT_FOUND);
    // Contestants and waiting players are refused before they are taken out of any room. Everybody
    // else leaves what they watched so far, and so follows one battle at a time.
    require(!isBusy(playerId), "is in a battle");
    leaveRooms(playerId);
    // An id that belongs to neither contestant gives the view of side 0.
    found->second->watch(playerId, found->second->sideOf(watchedId).value_or(0));
}

void BattleArea::cancel(const Request& request) {
    // Any answer makes the client close its battle screen, so there is none once the battle is on its way.
    if (roomOf(request.playerId()))
        return;
    // Does nothing for a player who is not waiting, but the empty reply is sent all the same.
    stopWaiting(request.playerId());
    request.reply({});
}

// Ends the player's view, not the battle: a contestant keeps the side and can come back with a new
// request to start.
void BattleArea::leave(const Request& request) {
    leaveRooms(request.playerId());
}

// Asks every room, as leaving one where the player is not present changes nothing. Rooms are never
// erased here, so the loop stays valid.
void BattleArea::leaveRooms(int playerId) {
    for (const auto& [id, room] : rooms_)
        room->leave(playerId);
}

void BattleArea::summon(const Request& request) {
    BattleRoom& room = ownRoom(request);
    // A field that is missing reads as 0, which is no card and no place; the battle refuses it and still answers.
    const ServerObject& params = request.params();
    // Brings the field up to this moment first, so that the card is judged by the present elixir
    // and units and not by those of the last tick. If the battle ends on the way, the summon is
    // refused and the next tick settles the room.
    room.advanceTo(nowMillis());
    // The side has a value, because ownRoom only returns a room in which the player is a
    // contestant.
    room.summon(*room.sideOf(request.playerId()), params.getInt("t"), {params.getDouble("x"), params.getDouble("y")});
}

void BattleArea::sticker(const Request& request) {
    BattleRoom& room = ownRoom(request);
    const int type = request.integer("t");
    // Which stickers exist depends on the battle's friendlyMode.
    require(std::ranges::count(core::StickerType::getAll(room.battle().field().friendlyMode), type) > 0, "no sticker");
    room.sendSticker(request.playerId(), type);
}

/// Each battle has transactions of its own, so that a fault in one leaves the others alone. One that could not be
/// paid is tried again.
void BattleArea::tick() {
    for (const auto& entry : rooms_) {
        base::guarded([this, &room = *entry.second] {
            server().transact([&] { room.advanceTo(nowMillis()); });
            // Outside the transaction above, since settling opens several of its own.
            if (room.battle().isOver() && !room.isSettled())
                settle(room);
        });
    }
    // Done after the loop, because erasing a room inside it would invalidate the iterator in use.
    std::erase_if(rooms_, [](const auto& entry) { return entry.second->isDone(); });
    if (rooms_.empty())
        ticker_.cancel();
}

// Pays first, then announces, then tells the areas, each in its own transaction. The outcomes are
// collected afresh on each call, so another attempt does not carry over entries from a failed one.
void BattleArea::settle(BattleRoom& room) {
    const Battle& battle = room.battle();
    ServerArray outcomes;
    server().transact([&] {
        for (const int side : {0, 1}) {
            const Contestant& player = battle.contestant(side);
            // Each side sees its own score first: at 2 to 1, side 0 is paid for {2, 1} and side 1
            // for {1, 2}.
            const BattleResult result{battle.scores()[side], battle.scores()[1 - side], room.terms().type,
                                      battle.field().friendlyMode > 0};
            ServerObject outcome{{"id", player.id}, {"name", player.name}, {"score", result.score}};
            // The computer gets an entry with its name and score, but no rewards.
            if (!player.isComputer())
                outcome.putAll(payRewards(accounts().get(player.id).game(), result, now()));
            outcomes.add(outcome);
        }
    });
    server().transact([&] { room.announceEnd(outcomes); });
    server().transact([&] {
        for (const auto& area : server().areas())
            area->onBattleEnded(room.id(), room.people());
    });
}

// Somebody who merely watches is not busy, since roomOf goes by the contestants and not by the
// audience.
bool BattleArea::isBusy(int playerId) const {
    return roomOf(playerId) ||
           std::ranges::any_of(waiting_, [&](const auto& entry) { return entry.second.playerId == playerId; });
}

// The pointers hold only until tick() erases the room, so callers should use them at once and not
// store them.
std::vector<const BattleRoom*> BattleArea::running() const {
    std::vector<const BattleRoom*> running;
    for (const auto& [id, room] : rooms_)
        if (!room->isSettled())
            running.push_back(room.get());
    return running;
}

// A settled room counts only while the player is expected back. Somebody who logs in just before
// the end can thus still enter and be shown the outcome, while everybody else is free for a new
// battle.
BattleRoom* BattleArea::roomOf(int playerId) const {
    for (const auto& [id, room] : rooms_)
        if (room->sideOf(playerId) && (!room->isSettled() || room->expects(playerId)))
            return room.get();
    return nullptr;
}

// Watchers are refused too, which keeps them from playing cards or sending stickers.
BattleRoom& BattleArea::ownRoom(const Request& request) {
    BattleRoom* room = roomOf(request.playerId());
    require(room != nullptr, "not in a battle");
    return *room;
}

} // namespace server
