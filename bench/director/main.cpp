// The local server as figures.sh needs it: whoever logs in is a veteran, and each SIGUSR1 calls that player into a
// short battle against the computer, on the next map and with two decks that have no card in common.
//   qorin-director PORT HTTP_PORT DATABASE

#include "apps/BakedAssets.h"
#include "base/Trace.h"
#include "core/battle/units/Card.h"
#include "core/constants/PrefsTypes.h"
#include "core/socials/Challenge.h"
#include "server/Host.h"
#include "server/battle/BattleRoom.h"
#include "server/web/AssetCatalog.h"

#include <csignal>

namespace {

using namespace server;
using namespace std::chrono_literals;

// Time between the push that announces a battle and the opening of its room.
constexpr auto LOADING_TIME = 500ms;
constexpr auto BATTLE_TIME = 20s;
constexpr int DECK_SIZE = 8;
constexpr int FIRST_BOOK_SLOT = 111;
constexpr int BOOK = 52;
constexpr int BUDDY_BATTLE = 2;
constexpr int BUDDY_BATTLE_STARTED = 1;
/// The largest atlases first, so that the first battle's decks are the heaviest that can meet.
constexpr std::array TROOPS{102, 107, 106, 104, 114, 111, 101, 109, 113, 112,
                            110, 116, 103, 105, 118, 108, 115, 117, 119};

// The signal handler does nothing but set this flag, as little else is allowed there; step() polls
// and clears it. Signals that arrive between two steps therefore merge into one battle.
volatile std::sig_atomic_t battleWanted = 0;

// Everything here runs from timers: step() notices the signal and schedules start(), which opens
// the room and schedules end(). Between those two, step() drives the room's clock and plays side
// 0's cards.
class Director final : public Area {
public:
    explicit Director(Server& server) : Area(server) {
        every(std::chrono::milliseconds(core::BattleField::DELTA_TIME), [this] { step(); });
    }

    void onLogin(Session&, Account& account, ServerObject&) override {
        using namespace core::ResourceType;
        // A later login replaces the earlier one, so the signal calls whoever logged in last.
        playerId_ = account.id();
        core::Player& player = account.player();
        player.nickName = "Veteran";
        player.resources.set(R12_BATTLES, 6);
        player.resources.set(R13_BATTLES_WINS, 6);
        player.resources.set(R2_POINT, 100);
        // One past the named tutorial step, stored as text.
        player.prefs.set(core::PrefsTypes::TUTOR, std::to_string(core::PrefsTypes::T_231_CHALLENGES_SELECTED + 1));
        // A book on the dashboard brings the books' atlas into video memory.
        account.game().exchanger->items.at(FIRST_BOOK_SLOT).setBook(BOOK, player.get_arena());
    }

private:
    void step() {
        if (battleWanted) {
            battleWanted = 0;
            server().sessions().push(playerId_, SFSCommands::BUDDY_BATTLE, {{"bs", BUDDY_BATTLE_STARTED}});
            after(LOADING_TIME, [this] { start(); });
        }
        // No room exists before the first battle, during the loading time or after end().
        if (!room_)
            return;
        room_->advanceTo(nowMillis());
        const Battle& battle = room_->battle();
        // Side 0 plays the first card in its hand's order as soon as its elixir covers the cost,
        // at most one a step and at a fixed place.
        if (const int type = battle.hand(0).order().front(); battle.elixir(0) >= battle.card(0, type).elixirSize)
            room_->summon(0, type, {700, 850});
    }

    void start() {
        const Contestant player = Contestant::of(accounts().get(playerId_).player());
        std::array sides{player, Contestant::computerAgainst(player)};
        for (int side = 0; side < 2; ++side) {
            sides[side].deck.clear();
            // Both decks are 16 consecutive entries of the 19 in TROOPS, wrapping at the end, so
            // no card occurs twice. The first battle takes entries 0 to 7 and 8 to 15; the next
            // starts at 5, giving 5 to 12 and then 13 to 18, 0 and 1. More than 19 cards in two
            // decks would break this.
            for (int slot = 0; slot < DECK_SIZE; ++slot)
                sides[side].deck.push_back({TROOPS[(battles_ * 5 + side * DECK_SIZE + slot) % TROOPS.size()], 1});
        }
        // The mode uses the count before the increment and the room's id the count after it: the
        // first battle has mode 0 and id 1.
        const int mode = battles_++ % core::Challenge::NUM_SCRIPTED;
        room_.emplace(server().sessions(), battles_, BattleTerms{},
                      BattleSetup{.sides = sides,
                                  .mode = mode,
                                  .map = server().assets().read(fmt::format("map-{}.json", mode)),
                                  .nowMillis = nowMillis(),
                                  .friendlyMode = BUDDY_BATTLE});
        room_->enter(playerId_, BattleRoom::Entry::First);
        // The sides are captured by value, since the local array is gone when the timer fires.
        after(BATTLE_TIME, [this, sides] { end(sides); });
    }

    void end(const std::array<Contestant, 2>& sides) {
        ServerArray outcomes;
        for (const Contestant& side : sides)
            outcomes.add(ServerObject{{"id", side.id}, {"name", side.name}, {"score", 0}});
        room_->announceEnd(outcomes);
        room_.reset();
        base::trace("Battle {} is over", battles_);
    }

    int playerId_ = 0;
    int battles_ = 0;
    std::optional<BattleRoom> room_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    // Writing to a connection that the other end closed then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGUSR1, [](int) { battleWanted = 1; });
    base::setTraceSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });

    const base::SystemClock clock;
    base::Scheduler scheduler(clock);
    const base::Scheduler::Scope scope(scheduler);
    const AssetCatalog assets(bakedAssets() / "served");
    Database database(argv[3]);
    Host host({.port = std::stoi(argv[1]), .httpPort = std::stoi(argv[2])}, database, assets);
    host.server().add<Director>();
    base::trace("Listening");
    // The condition is never true, so the server runs until something ends the process.
    runUntil([] { return false; });
}
