#include "OffscreenWindow.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "journeys/BattleJourney.h"
#include "platform/display/DrawList.h"
#include "platform/display/TexturePage.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using platform::TexturePage;

class Readiness : public BattleJourney {
protected:
    void startVeteran(int challenge) {
        start(account()
                  .veteran()
                  .resource(R7_MAX_POINT, 1000)
                  .tickets(50)
                  .pref(core::PrefsTypes::CHALLENGE_INDEX, std::to_string(challenge)));
    }
};

class FightReadiness : public Readiness, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, FightReadiness, testing::Values(0, 1));

// A picture that is decoded late is a page that the renderer has not met; and it is for a new page, or for a page's
// mipmaps, that a driver compiles another variant of a shader.
TEST_P(FightReadiness, NothingIsDecodedOrUploadedInAFight) {
    startVeteran(GetParam());
    std::set<std::pair<const TexturePage*, TexturePage::Mipmaps>> met;
    std::vector<std::string> newPages;
    Handle watching = stage.everyFrame([&](double) {
        DrawList list;
        stage.record(list);
        for (const DrawList::Batch& batch : list.batches)
            list.primed.push_back(batch.page);
        for (const TexturePage* page : list.primed)
            if (page->isFixed() && page->width() > 1 && met.emplace(page, page->mipmaps).second)
                newPages.push_back(fmt::format("{} x {}", page->width(), page->height()));
    });
    tap("battleButton");
    waitFor("battle-start", 20s);
    EXPECT_THAT(newPages, testing::SizeIs(testing::Gt(10)));
    EXPECT_THAT(device.decodedSounds, testing::Contains("battle-0"));
    newPages.clear();
    device.decodedSounds.clear();

    waitForHand();
    fight();
    EXPECT_THAT(newPages, testing::IsEmpty());
    EXPECT_THAT(device.decodedSounds, testing::IsEmpty());
    watching.cancel();
}

TEST_F(Readiness, ABattleUnloadsTheArtOfEarlierOnes) {
    startVeteran(0);
    const auto isLoaded = [](const char* atlas) { return bool(appModel().assets->findAnyTextureOf(atlas)); };
    for (const int challenge : {0, 2, 0}) {
        navigator().runBattle(challenge);
        waitForHand();
        // The heroes differ by mode.
        for (const auto& [atlas, mode] : {std::pair{"map-0", 0}, {"222", 0}, {"map-2", 2}, {"221", 2}})
            EXPECT_EQ(isLoaded(atlas), mode == challenge) << atlas;
        topple(1);
        leaveBattle();
    }
}

// The outcome shows a book, whose page would otherwise come on top of all the art of the field.
TEST_F(Readiness, AnEndedBattleSetsAsideTheArtThatItNoLongerShowsAndTheNextLoadsItAgain) {
    startVeteran(0);
    const std::string unplayed = std::to_string(player().getSelectedDeck().values().front());
    const auto isSetAside = [](const std::string& atlas) { return appModel().assets->isSetAside(atlas); };
    for (int battle = 0; battle < 2; ++battle) {
        navigator().runBattle(0);
        waitForHand();
        EXPECT_FALSE(isSetAside(unplayed));
        topple(1);
        tests::offscreenWindow().capture(stage);
        waitFor("end-overlay");
        EXPECT_TRUE(isSetAside(unplayed));
        EXPECT_FALSE(isSetAside("map-0"));
        leaveBattle();
    }
}

} // namespace
} // namespace tests
