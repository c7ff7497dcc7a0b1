/*
 * Follows the offers made to a player as wins add up, and the stored threshold that each answer
 * moves. The tests show an offer, answer it and read the thresholds back from the local server.
 */
#include "client/controls/StackNavigator.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/utils/Localizations.h"
#include "core/Player.h"
#include "journeys/BattleJourney.h"

namespace tests {
namespace {

using testing::ElementsAre;

class Offers : public Bilingual<BattleJourney> {
protected:
    std::vector<int> thresholds() {
        // Gives the answer a second to reach the server, whose copy of the preferences is the one
        // read.
        advance(1s);
        std::vector<int> stored;
        for (const int offer : {30, 31, 32, 33})
            stored.push_back(local.playerOf(player().id).prefs.getAsInt(offer));
        return stored;
    }

    void answerNextOffer(std::string_view button) {
        navigator().showOffer();
        tap(button);
        advance(2s);
    }
};

TEST_P(Offers, ACleanWinAsksForARatingAndALowOneLeadsToSupport) {
    start(account().veteran().wins(15));
    // 15 wins do not yet exceed the first threshold of 15; the battle won below does. The low mark
    // then moves it by 50, to 65.
    navigator().showOffer();
    EXPECT_TRUE(navigator().overlays().empty());

    tap("battleButton");
    waitForHand();
    topple(1);
    leaveBattle();
    tap("mark-2");
    advance(6s);
    picture("offer-rating");
    tap("accept");
    waitFor("inboxScreen > Admin");
    EXPECT_THAT(thresholds(), ElementsAre(65, 20, 25, 30));
}

TEST_P(Offers, ComeInTurnUntilEachHasBeenAnswered) {
    start(account().veteran().wins(31));
    navigator().showOffer();
    reach("mark-5");
    advance(2s);
    // Going back is no answer: the threshold stays at 15, so the same offer returns.
    pressBack();
    EXPECT_THAT(thresholds(), ElementsAre(15, 20, 25, 30));

    navigator().showOffer();
    tap("mark-5");
    tap("accept");
    EXPECT_THAT(thresholds(), ElementsAre(1015, 20, 25, 30));

    device.openedLinks.clear();
    answerNextOffer("accept");
    answerNextOffer("decline");
    EXPECT_THAT(device.openedLinks, ElementsAre(Localizations::instance().get("setting_value_311")));

    answerNextOffer("accept");
    reach("invite");
    // Accepting adds 1000 and declining 50: 15, 20 and 30 become 1015, 1020 and 1030, while the
    // declined 25 becomes 75.
    EXPECT_THAT(thresholds(), ElementsAre(1015, 1020, 75, 1030));
}

IN_BOTH_LANGUAGES(Offers);

} // namespace
} // namespace tests
