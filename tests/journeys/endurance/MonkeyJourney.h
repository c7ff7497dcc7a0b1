#pragma once

#include "journeys/BattleJourney.h"
#include "journeys/endurance/Diary.h"
#include "journeys/endurance/Neighbours.h"
#include "journeys/endurance/Survey.h"

namespace tests {

/// A whole number from the environment.
int settingOr(const char* variable, int fallback);

/// A journey that acts at random, and the same way for the same seed (QORIN_SEED).
class MonkeyJourney : public BattleJourney {
protected:
    MonkeyJourney();

    /// Has something of everything, and enough to buy more.
    static AccountBuilder wealthy();

    /// One thing that a player does, and a moment's pause.
    void actAsPlayer();
    /// One thing that happens to a player: to the network, to the window, or through other players.
    void sufferMishap();
    /// Mends the network and looks for the battle button with the back key and taps. Throws when there is no way.
    void findWayHome();
    /// Reloads, as the reconnect popup does, and waits until the load has ended, well or badly.
    void reload();
    /// Ends all battles on the server, with either outcome.
    void decideBattles();

    const int seed = settingOr("QORIN_SEED", 1);
    base::Random random{std::hash<std::string>()(testName()) + seed};
    Diary diary;
    Neighbours neighbours{local, random.next()};
    /// The classes of the screens, pages and windows that were in view after some action.
    std::set<std::string> scenes;

private:
    struct Action {
        int weight;
        void (MonkeyJourney::*perform)();
    };

    static std::string testName();
    void performOneOf(std::span<const Action> actions);
    void pause(Seconds span);
    void comeBackAfterExit();
    bool isHome();
    void turnToHomePage();
    void stepTowardsHome(int step);
    void mendNetwork();

    template <class T>
    T anyOf(std::initializer_list<T> choices) {
        return choices.begin()[random.below(std::ssize(choices))];
    }
    Point anyPlace();
    /// Mostly one that was seldom chosen before; a bare place when no control is in reach.
    Spot anySpot();

    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void holdControl();
    void pressTwoControls();
    void dragControl();
    void fling();
    void turnWheel();
    void typeSomething();
    void goBack();
    void idle();

    void changeLatency();
    void dropConnection();
    void loseNetwork();
    void restartServer();
    void visitBackground();
    void resizeWindow();
    void openLink();
    void meetNeighbour();

    std::map<std::string, int> timesChosen_;
};

} // namespace tests
