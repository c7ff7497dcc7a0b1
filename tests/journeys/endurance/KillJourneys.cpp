/*
 * Cuts the connection at chosen moments, brings the client back and checks that both ends agree on
 * what happened. A command whose request was lost must have no effect; one that reached the server
 * must hold, even if its reply never came. Latency makes the moments reproducible, and every test
 * runs with either end as the victim.
 */
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/models/vo/UserData.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/BattleJourney.h"

namespace tests {
namespace {

enum class Victim { Client, Server };

/// One end dies while a request is on its way, while its reply is, and just after the reply has come. Neither says
/// goodbye. tests/endurance/ and tests/programs/ do the same to real processes, with their files.
class Kill : public BattleJourney, public testing::WithParamInterface<Victim> {
protected:
    // The order counts: the number of a moment is multiplied by the latency to find the time of
    // death.
    enum class Moment { RequestOnItsWay, ReplyOnItsWay, Acknowledged };
    static constexpr auto LATENCY = 100ms;

    void kill() {
        // Silence comes first, so that the end that dies cannot tell the other. Resetting the
        // faults at the end also removes the latency and any other fault a test has set, so the
        // return meets a healthy network.
        local.faults.silence = true;
        if (GetParam() == Victim::Client)
            quit();
        else
            local.restart();
        local.dropConnections();
        advance(0.5s);
        local.faults = {};
    }

    void comeBack() {
        // A dead client is launched anew; one that outlived its server must offer to reconnect.
        if (GetParam() == Victim::Client)
            launch();
        else
            tap(loc("reconnect_button"));
        waitUntilLoaded();
    }

    /// `act` leads to the command. `isDone` looks at the client after its return, and fails the
    /// test if it finds the thing half done.
    void killDuring(std::string_view command, const AccountBuilder& builder, const std::function<void()>& act,
                    const std::function<bool()>& isDone) {
        for (const Moment moment : {Moment::RequestOnItsWay, Moment::ReplyOnItsWay, Moment::Acknowledged}) {
            SCOPED_TRACE(static_cast<int>(moment));
            quit();
            const Credentials own = start(builder);
            local.faults.latency = LATENCY;
            // Drops the requests of the sign-in, so that the wait below sees only what the action
            // sends.
            local.forget();
            act();
            waitUntil("the request", [&] { return !local.requests(command).empty(); });
            // Counted from the arrival of the request at the server's records: death after 0 ms,
            // 100 ms or 200 ms, with 100 ms for each way.
            advance(static_cast<int>(moment) * LATENCY);
            kill();
            comeBack();
            EXPECT_EQ(player().id, own.id);
            // Only the first moment may leave the command undone. For the other two the server had
            // it in time.
            EXPECT_EQ(isDone(), moment != Moment::RequestOnItsWay);
            expectServerAgrees();
        }
    }
};

TEST_P(Kill, DuringTheFirstDownloadKeepsTheNewAccount) {
    local.faults.latency = LATENCY;
    launch();
    waitUntil("the download", [&] { return local.fetched().size() > 1; });
    const int issued = UserData::instance().id;
    ASSERT_GT(issued, 0);
    // The rest of the download cannot finish before the kill, which then lifts this fault too.
    local.faults.httpDown = true;
    kill();
    comeBack();
    EXPECT_EQ(player().id, issued);
    waitForHand();
}

TEST_P(Kill, DuringASaveKeepsWhatWasAcknowledged) {
    const auto changeDeck = [&] {
        tap("dash-tab-1");
        advance(1s);
        tap("card-112");
        tap("use");
        advance(1s);
        tapAt(find("deck-3")->boundsOnStage().center());
    };
    killDuring(SFSCommands::CHANGE_DECK, account().veteran().card(112, 2), changeDeck,
               [] { return player().getSelectedDeck().get(3) == 112; });
}

TEST_P(Kill, DuringAPurchaseTakesThePriceOnlyForTheGoods) {
    const auto buyCoins = [&] {
        tap("indicator-3 > increase");
        tap("item-11");
        tap("accept");
    };
    killDuring(SFSCommands::EXCHANGE, account().veteran().gems(500).coins(0), buyCoins, [] {
        const bool paid = player().getResource(R4_CURRENCY_HARD) < 500;
        // Goods and price must go together: coins without payment fail here, and so does payment
        // without coins.
        EXPECT_EQ(player().getResource(R3_CURRENCY_SOFT) > 0, paid);
        return paid;
    });
}

TEST_P(Kill, DuringABattleLosesNeitherTheAccountNorAnEarlierWin) {
    const Credentials own = start();
    tap("battleButton");
    waitForHand();
    topple(1);
    const int points = player().getResource(R2_POINT);
    ASSERT_GT(points, 100);
    kill();
    comeBack();
    // The win was settled before the kill, so its points must be neither lost nor given twice.
    EXPECT_EQ(player().getResource(R2_POINT), points);

    advance(2s);
    closeWindows();
    tap("battleButton");
    waitForHand();
    playCard(0, {200, 700});
    kill();
    comeBack();
    EXPECT_EQ(player().id, own.id);
    EXPECT_EQ(player().getResource(R2_POINT), points);
    // The server has kept the battle for a client that died, and it can still be won. A restarted
    // server has no battle left, and the test goes on from the home page.
    if (GetParam() == Victim::Client) {
        waitForHand();
        topple(1);
        leaveBattle();
        EXPECT_GT(player().getResource(R2_POINT), points);
    }
    waitFor("battleButton");
    // A won book is the slot's once it has flown there.
    advance(4s);
    expectServerAgrees();
}

INSTANTIATE_TEST_SUITE_P(, Kill, testing::Values(Victim::Client, Victim::Server),
                         [](const auto& run) { return run.param == Victim::Client ? "TheClient" : "TheServer"; });

} // namespace
} // namespace tests
