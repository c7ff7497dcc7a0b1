
/*
 * Drives the client through the buddies page, "page-13": links that make friends, the list,
 * removal, watching a battle and asking for one. The other players have no screens and act through
 * server requests, so a test alternates between taps in the client and requests sent in a buddy's
 * name. The fixture's helpers make the friendship, open the page and answer battle requests. Such
 * a request leaves the tabs locked until an answer comes, so the order of asking, answering and
 * looking matters in most tests here.
 */
#include "client/controls/segments/social/SocialSegment.h"
#include "client/managers/net/LoadingManager.h"
#include "client/models/AppModel.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "journeys/fixture/Finder.h"
#include "journeys/social/ClanJourney.h"
#include "platform/toolkit/List.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Buddies : public ClanJourney {
protected:
    // Rows are named by account id, for example "buddy-7" for id 7, so two buddies with the same
    // name can still be told apart.
    static std::string rowOf(int id) { return fmt::format("buddy-{}", id); }

    void openInvitation(const std::string& code) {
        application.invoke({"qorin://open?controls=popup&type=invitation&ic=" + code});
    }
    // The friendship is made from the other side: the other player sends in the client's player's
    // invitation code, and no tap is needed. It reads player(), so the client has to be logged in
    // first. The argument comes back so that a call can be chained, as in
    // befriend(...).disconnect().
    TestPlayer& befriend(TestPlayer& other) {
        other.ask(SFSCommands::BUDDY_ADD,
                  {{"invitationCode", player().invitationCode}, {"udid", std::to_string(other.id)}});
        advance(0.1s);
        return other;
    }
    // Ann is befriended before the tab is opened, so the page starts with her row in place.
    void startWithAnn() {
        startOutside();
        befriend(ann);
        openTab(2, "page-13");
    }
    void choose(int id, std::string_view option) {
        tap(rowOf(id));
        tapText(option);
    }
    // Sends back the last battle request that the other player received, with only "bs" replaced,
    // so whatever else it carried returns unchanged. The other player must therefore have received
    // one before. With 3 the client reports that the buddy has cancelled.
    void answer(TestPlayer& other, int state) {
        other.sendRequest(SFSCommands::BUDDY_BATTLE, other.last(SFSCommands::BUDDY_BATTLE).put("bs", state));
    }
    // True only when both bars, the social tabs and the dashboard's, are out of reach; one that
    // can be reached is enough for false.
    bool tabsAreLocked() { return !isReachable(*find("social-tabs > tab-0")) && !isReachable(*find("dash-tab-2")); }
};

using BuddiesLook = Bilingual<Buddies>;

TEST_P(BuddiesLook, AnInvitationLinkBringsAGiftAndABuddy) {
    // mia() brings 100 gems, so the 120 expected below include a gift of 20.
    start(mia().points(100));
    const std::string code = ann.loginReply.getText("invitationCode");
    openInvitation(code);
    reach("accept");
    EXPECT_THAT(text(), HasSubstr(loc("popup_invitation_0", {"Ann"})));
    picture("invitation");
    // Before the popup is answered, which it may never be.
    EXPECT_EQ(player().getResource(R4_CURRENCY_HARD), 120);
    tap("accept");
    reach(rowOf(ann.id));
    const ServerObject friendship{{"name", "Ann"}, {"count", 120}};
    EXPECT_THAT(client::appModel().loadingManager->serverData.getArray("friends").objects(), ElementsAre(friendship));

    // Three links that earn nothing, each with its own message: Ann's code a second time, the
    // player's own code, and one that belongs to nobody. The popup is answered in each round
    // before the next link opens.
    for (const auto& [refused, message] : {std::pair{code, loc("popup_invitation_-2", {"Ann"})},
                                           {player().invitationCode, loc("popup_invitation_-1")},
                                           {"nonsense", loc("popup_invitation_-4")}}) {
        openInvitation(refused);
        waitFor(message);
        tap("accept");
    }
    expectServerAgrees();

    // The copied link has the form that openInvitation() uses, and has to start on a line of its
    // own within the message.
    tap("invite");
    EXPECT_THAT(application.clipboard().text(),
                HasSubstr("\nqorin://open?controls=popup&type=invitation&ic=" + player().invitationCode));
}

TEST_P(BuddiesLook, TheListFollowsWhoComesGoesAndFights) {
    startWithAnn();
    // The player's own row comes after the buddies', whatever the points: second with Ann alone,
    // fourth with two more, third once Ann is removed. A buddy with 0 points still stands above
    // Mia's 650.
    waitFor("2.  Mia");
    befriend(named("سارا", 0)).disconnect();
    TestPlayer& bob = befriend(named("Bob", 2600));
    // Positions and points are plain digits in Persian too.
    waitFor("4.  Mia");
    EXPECT_TRUE(shows("2600"));
    // The buddies' names at the game's size, the player's own larger.
    EXPECT_EQ(fontSizeOf("3.  Bob"), client::MainTheme::gameFontSize);
    EXPECT_EQ(fontSizeOf("4.  Mia"), client::MainTheme::largeFontSize);

    // Bob is now in a battle, so his menu has to offer watching in place of a challenge.
    bob.sendRequest(SFSCommands::BATTLE_START, {{"index", 0}});
    advance(5s);
    tap(rowOf(bob.id));
    reach(loc("buddy_spectate$"));
    EXPECT_FALSE(shows(loc("buddy_battle")));
    advance(0.5s);
    picture("buddies");
    pressBack();

    choose(ann.id, "buddy_remove");
    reach("accept");
    advance(0.5s);
    picture("buddy-remove");
    tap("accept");
    waitForText("buddy_remove_message");
    waitFor("3.  Mia");
    // The removal has to reach the other side's list on the server too, not just the rows on the
    // screen.
    EXPECT_TRUE(ann.buddyList().empty());

    choose(bob.id, "buddy_spectate$");
    reach("leave", 20s);
    EXPECT_TRUE(latestBattle()->isSpectator());
}

TEST_F(Buddies, TabsThatAreMadeAgainAreFreedOfTheLockOfAPageTheyDropped) {
    startAsMember();
    befriend(ann);
    openTab(2, "page-13");
    choose(ann.id, "buddy_battle");
    reach("decline");
    const auto tabs = std::dynamic_pointer_cast<List>(find("social-tabs"));
    EXPECT_FALSE(tabs->isEnabled());
    // Put out of the clan, the player gets the tabs of one without a clan, and no page of them waits for the answer.
    ann.ask(SFSCommands::LOBBY_MODERATION, {{"id", me.id}, {"name", "Mia"}, {"pr", 12}}, ann.roomOf("lobbies"));
    waitFor("social-tabs > " + loc("tab-12"));
    // The list is looked up again because the pointer above still holds the one that was replaced.
    EXPECT_TRUE(std::dynamic_pointer_cast<List>(find("social-tabs"))->isEnabled());
}

TEST_P(BuddiesLook, ARequestLocksThePageUntilItIsAnswered) {
    startWithAnn();
    choose(ann.id, "buddy_battle");
    reach("decline");
    picture("buddy-battle-waiting");
    EXPECT_TRUE(tabsAreLocked());
    answer(ann, 3);
    waitForText("buddy_battle_canceled_he");
    waitUntilGone("decline");
    EXPECT_FALSE(tabsAreLocked());

    // The back key only closes the toast: it is no answer, and the page waits for one.
    choose(ann.id, "buddy_battle");
    reach("decline");
    pressBack();
    waitUntilGone("decline");
    advance(1s);
    EXPECT_FALSE(shows(loc("buddy_battle_canceled_me")));
    EXPECT_TRUE(tabsAreLocked());
    answer(ann, 3);
    waitForText("buddy_battle_canceled_he");

    // Now the buddy asks. Being asked opens a popup but locks nothing, unlike asking.
    ann.sendRequest(SFSCommands::BUDDY_BATTLE, {{"o", me.id}, {"bs", 0}});
    reach("accept");
    picture("buddy-battle-request");
    EXPECT_FALSE(tabsAreLocked());
    tap("accept");
    waitForHand();
    EXPECT_EQ(latestBattle()->axis.name, "Ann");
    topple(1);
    leaveBattle();

    // A buddy who is offline cannot answer, so the client says so instead of waiting.
    ann.disconnect();
    choose(ann.id, "buddy_battle");
    waitForText("buddy_battle_absent");
}

IN_BOTH_LANGUAGES(BuddiesLook);

TEST_F(Buddies, APageThatIsLeftAsItLocksTheTabsStillFreesThem) {
    startWithAnn();
    // Both places are found while they can still be reached; later the taps go by position, with
    // no search between them to upset the timing. The delay is set after that, so it affects only
    // the request.
    const Point publicTab = reach("social-tabs > tab-3");
    tap(rowOf(ann.id));
    const Point option = reach(loc("buddy_battle"));
    local.faults.latency = 300ms;
    tapAt(option);
    advance(500ms);
    tapAt(publicTab);
    advance(2s);
    // These two make sure that the awkward state was reached: the page is gone while its lock is
    // still there. Without it the last step would prove nothing.
    ASSERT_FALSE(shows("page-13"));
    ASSERT_TRUE(tabsAreLocked());
    answer(ann, 3);
    reach("dash-tab-2");
}

TEST_F(Buddies, ASwipeMovesTheTabQuietly) {
    startWithAnn();
    // Swiping is turned on by the first page that reports itself ready.
    choose(ann.id, "buddy_battle");
    reach("decline");
    answer(ann, 3);
    waitUntilGone("decline");
    // Forgets the sound of the tap that opened the page, so that only the swipe is judged.
    device.playedSounds.clear();
    drag({900, 1300}, {150, 1300});
    reach("page-14");
    advance(1s);
    EXPECT_EQ(std::dynamic_pointer_cast<List>(find("social-tabs"))->selectedIndex(), 3);
    EXPECT_EQ(*client::SocialSegment::TAB_INDEX, 3);
    EXPECT_THAT(device.playedSounds, testing::Not(testing::Contains("tab")));
    // The tab that was marked before takes the player back.
    tap("social-tabs > tab-2");
    reach("page-13 > invite");
    EXPECT_THAT(device.playedSounds, testing::Contains("tab"));
}

TEST_F(Buddies, ANamesakeIsNotThePlayer) {
    startOutside();
    // Only guests can share a name on this server.
    player().nickName = "guest";
    const int id = befriend(named("guest")).id;
    openTab(2, "page-13");
    // Both menus are opened by id, as the names are equal. Waiting for an option first makes sure
    // that the menu is open before "remove" is found missing.
    tap(rowOf(me.id));
    reach(loc("buddy_profile"));
    EXPECT_FALSE(shows(loc("buddy_remove")));
    pressBack();
    tap(rowOf(id));
    reach(loc("buddy_remove"));
}

TEST_F(Buddies, ARefusedRemovalIsNotReportedAsDone) {
    startWithAnn();
    choose(ann.id, "buddy_remove");
    // Ann ends the friendship while the confirmation is still open, so the accepted removal finds
    // nothing to remove and is refused.
    ann.ask(SFSCommands::BUDDY_REMOVE, {{"buddyId", std::to_string(me.id)}});
    tap("accept");
    waitForText("buddy_remove_failed");
}

TEST_F(Buddies, EveryFifthSessionTheGuideTellsOfInvitations) {
    start(mia().points(100));
    // A count that is a multiple of five already needs no restart.
    while (game().sessionsCount % 5 != 0)
        restart();
    openSocial("page-11");
    openTab(2, "page-13");
    waitForText("tutor_buddy_0", {20, 20});
}

TEST_P(BuddiesLook, AClanMatesRequestIsAnnouncedOnOtherPages) {
    startAsMember();
    tap("dash-tab-2");
    reach("battleButton");
    say(ann, {{"m", 30}, {"st", 0}, {"bt", 0}});
    reach(loc("lobby_battle_request", {"Ann"}));
    picture("clan-battle-toast");
    tap(loc("lobby_battle_request", {"Ann"}));
    // The toast leads to the buddies page, not to the clan's chat on "page-10".
    reach("page-13 > invite");
}

} // namespace
} // namespace tests
