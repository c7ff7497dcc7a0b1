#include "client/models/AppModel.h"
#include "journeys/endurance/MonkeyJourney.h"

#include <fmt/ranges.h>

namespace tests {
namespace {

using testing::IsSupersetOf;

/// The eight runs of this file share QORIN_ACTIONS between them.
class Monkey : public Bilingual<MonkeyJourney> {
protected:
    static constexpr int RUNS = 8;

    /// Acts in stretches, and after each shows that there is a way out of wherever it has led.
    void roam() {
        const int actions = settingOr("QORIN_ACTIONS", 20'000) / RUNS;
        for (int action = 1; action <= actions && !HasFailure(); ++action) {
            random.chance(0.12) ? sufferMishap() : actAsPlayer();
            if (random.chance(0.005))
                comeHome();
        }
        if (HasFailure())
            return picture("monkey-failure");
        comeHome();
        reload();
        comeHome();
        fmt::print("{} actions with seed {} reached {} scenes: {}\n", actions, seed, scenes.size(),
                   fmt::join(scenes, " "));
    }

    void comeHome() {
        findWayHome();
        // Longer than any reply takes that is still on its way.
        advance(4s);
        findWayHome();
        if (differsByAFewGems()) {
            reload();
            findWayHome();
        }
        expectServerAgrees();
        neighbours.playerId = player().id;
        log.clear();
        local.forget();
    }

    /// Each end prices the rest of a book's time by its own clock, and only a login settles that.
    bool differsByAFewGems() {
        const int difference =
            player().getResource(R4_CURRENCY_HARD) - local.playerOf(player().id).getResource(R4_CURRENCY_HARD);
        return difference != 0 && std::abs(difference) <= 2;
    }

    void roamAmongFriends(const AccountBuilder& builder) {
        const Credentials credentials = local.create(builder);
        neighbours.adopt(credentials);
        storeAccount(credentials);
        launch();
        roam();
    }
};

TEST_P(Monkey, AsANewPlayer) {
    launch();
    roam();
    EXPECT_THAT(scenes, IsSupersetOf({"BattleScreen", "EndBattleOverlay", "HomeSegment", "CardsSegment"}));
}

TEST_P(Monkey, AsAPoorGuest) {
    neighbours.playerId = start(account().wins(5).points(101).tutorStep(47).waitingBook(111, 51)).id;
    roam();
    EXPECT_THAT(scenes, IsSupersetOf({"SelectNamePopup", "ExchangeSegment", "LobbySearchSegment"}));
}

TEST_P(Monkey, AsAVeteranWithAClanAndBuddies) {
    roamAmongFriends(wealthy());
    EXPECT_THAT(scenes, IsSupersetOf({"BattleScreen", "LobbyChatSegment", "ExchangeSegment", "CardsSegment"}));
}

TEST_P(Monkey, AsAnAdministrator) {
    roamAmongFriends(wealthy().admin());
    EXPECT_THAT(scenes, IsSupersetOf({"AdminScreen"}));
}

IN_BOTH_LANGUAGES(Monkey);

} // namespace
} // namespace tests
