// How the monkey's actions are chosen, and its way home. The actions are in MonkeyActions.cpp.

#include "journeys/endurance/MonkeyJourney.h"

#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/tooltips/BaseTooltip.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"
#include "journeys/fixture/Finder.h"
#include "server/battle/BattleArea.h"
#include "server/battle/BattleRoom.h"

#include <fmt/ranges.h>

namespace tests {
namespace {

/// Enough for the tutorial's longest detour, found by trial and error.
constexpr int LONGEST_WAY_HOME = 2000;
constexpr int STEPS_BACK = 30;
/// The way home begins, and every so often begins again, with the back key alone: where nearly every control opens
/// another window, as on the administrators' pages, taps between the presses would open them faster than they close.
constexpr int ROUND = 300;
constexpr int BACKS_IN_A_ROW = 20;

} // namespace

int settingOr(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

MonkeyJourney::MonkeyJourney() {
    base::Random::shared().seed(random.next());
    diary.heading = fmt::format("The last steps of {} with QORIN_SEED={}:", testName(), seed);
}

std::string MonkeyJourney::testName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

AccountBuilder MonkeyJourney::wealthy() {
    return account()
        .veteran()
        .points(400)
        .coins(5000)
        .gems(2000)
        .tickets(20)
        .resource(R21_BOOK_OPENED_BATTLE, 5)
        .card(101, 1, 200)
        .card(112, 2, 50)
        .readyBook(111, 51)
        .waitingBook(112, 52)
        .waitingBook(113, 53);
}

void MonkeyJourney::actAsPlayer() {
    using M = MonkeyJourney;
    static constexpr Action actions[] = {
        {56, &M::tapControl},      {4, &M::tapTwice},    {5, &M::tapAnywhere}, {1, &M::holdControl},
        {3, &M::pressTwoControls}, {6, &M::dragControl}, {5, &M::fling},       {6, &M::turnWheel},
        {2, &M::typeSomething},    {6, &M::goBack},      {1, &M::idle}};
    static constexpr Action writing[] = {{2, &M::typeSomething}, {1, &M::tapControl}};
    static constexpr Action fighting[] = {{6, &M::dragControl}, {1, &M::decideBattles}};
    if (stage.textInputArea)
        performOneOf(writing);
    else if (random.chance(0.4) && latestBattle() && !isOver())
        performOneOf(fighting);
    else
        performOneOf(actions);
}

void MonkeyJourney::sufferMishap() {
    using M = MonkeyJourney;
    static constexpr Action mishaps[] = {{64, &M::meetNeighbour}, {12, &M::changeLatency}, {8, &M::visitBackground},
                                         {8, &M::resizeWindow},   {5, &M::openLink},       {2, &M::dropConnection},
                                         {1, &M::loseNetwork},    {1, &M::restartServer}};
    performOneOf(mishaps);
}

void MonkeyJourney::performOneOf(std::span<const Action> actions) {
    int draw = 0;
    for (const Action& action : actions)
        draw += action.weight;
    draw = random.below(draw);
    const auto chosen =
        std::ranges::find_if(actions, [&](const Action& action) { return (draw -= action.weight) < 0; });
    (this->*chosen->perform)();
    pause(anyOf({0ms, 50ms, 100ms, 250ms, 500ms}));
}

void MonkeyJourney::pause(Seconds span) {
    advance(span);
    if (application.isExiting())
        comeBackAfterExit();
    scenes.merge(findScenes(stage));
}

void MonkeyJourney::comeBackAfterExit() {
    // A real start decodes every picture again, which would take most of the run's time.
    if (random.chance(0.03)) {
        diary.note("start the game again");
        quit();
        return launch();
    }
    diary.note("reload in place of leaving");
    application.forgetExit();
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
}

void MonkeyJourney::findWayHome() {
    diary.note("look for the way home");
    mendNetwork();
    for (int step = 0; !isHome(); ++step) {
        if (step == LONGEST_WAY_HOME) {
            picture("no-way-out");
            throw std::runtime_error(fmt::format("There is no way out of {}: {}", findScenes(stage), text()));
        }
        stepTowardsHome(step);
        pause(400ms);
    }
}

void MonkeyJourney::stepTowardsHome(int step) {
    const auto reachable = [&](std::string_view target) {
        const auto object = find(target);
        return object && isReachable(*object);
    };
    const bool covered = !appModel().navigator || !DashboardScreen::active() || !navigator().popups().empty() ||
                         !navigator().overlays().empty();
    decideBattles();
    if (const auto hand = find("hand"); hand && random.chance(0.5) && isReachable(*hand->parent())) {
        diary.note("follow the hand");
        return tapAt(hand->parent()->boundsOnStage().center());
    }
    // Where going back does not help, as in the tutorial, the way leads through several windows.
    const int inRound = step % ROUND;
    if (covered && (inRound < BACKS_IN_A_ROW || step % (inRound < BACKS_IN_A_ROW + STEPS_BACK ? 2 : 16) == 0))
        goBack();
    else if (!covered && step % 8 == 0 && reachable("dash-tab-2"))
        turnToHomePage();
    else if (stage.textInputArea && random.chance(0.5))
        typeSomething();
    else
        tapControl();
}

void MonkeyJourney::turnToHomePage() {
    diary.note("turn to the home page");
    tapAt(find("dash-tab-2")->boundsOnStage().center());
    advance(0.5s);
}

bool MonkeyJourney::isHome() {
    if (!appModel().navigator || !appModel().isLoaded() || !connection().isConnected() ||
        stage.nativeLayer().numChildren() > 0)
        return false;
    const auto button = find("battleButton");
    const auto tab = find("dash-tab-2");
    return button && tab && isReachable(*button) && isReachable(*tab);
}

void MonkeyJourney::mendNetwork() {
    local.faults.latency = {};
    local.faults.socketDown = local.faults.httpDown = false;
}

void MonkeyJourney::reload() {
    diary.note("reload");
    mendNetwork();
    application.forgetExit();
    waitUntil(
        "the splash to go", [&] { return stage.nativeLayer().numChildren() == 0; }, 30s);
    appModel().loadingManager->dispatch(LoadingEvent::FORCE_RELOAD);
    waitUntil(
        "the end of the load", [&] { return stage.nativeLayer().numChildren() == 0; }, 30s);
    // A bubble opened before the reload is still there, as on a player's screen, until a touch closes it.
    for (const auto& bubble : allOf<BaseTooltip>(stage))
        if (isReachable(*bubble)) {
            diary.note("tap the bubble away");
            tapAt(bubble->boundsOnStage().center());
            advance(0.3s);
        }
}

void MonkeyJourney::decideBattles() {
    for (const server::BattleRoom* room : local.server().area<server::BattleArea>().running()) {
        // No real battle is over before its players have been told of it.
        if (std::ranges::any_of(room->people(), [&](int id) { return room->awaitsFirstEntry(id); }))
            continue;
        const auto& field = room->battle().field();
        // Mostly a win, so that the tutorial moves on. A touchdown has no base, and runs its time.
        if (const auto base = field.units.get(random.chance(0.7) ? 1 : 0)) {
            diary.note(fmt::format("hit a base of battle {}", room->id()));
            base->hit(BattleFieldView::FATAL_HIT);
        }
    }
}

Point MonkeyJourney::anyPlace() {
    return {random.real(0, stage.stageWidth()), random.real(0, stage.stageHeight())};
}

Spot MonkeyJourney::anySpot() {
    const std::vector<Spot> spots = findSpots(stage);
    if (spots.empty())
        return {"nothing", anyPlace()};
    const Spot* chosen = nullptr;
    for (int draw = random.between(1, 4); draw > 0; --draw)
        if (const Spot& spot = spots[random.below(std::ssize(spots))];
            !chosen || timesChosen_[spot.kind] < timesChosen_[chosen->kind])
            chosen = &spot;
    ++timesChosen_[chosen->kind];
    return *chosen;
}

} // namespace tests
