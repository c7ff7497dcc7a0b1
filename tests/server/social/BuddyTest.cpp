/*
 * Drives buddy invitations, buddy battles and clan battle requests through a test server, checking
 * both the replies and what the other players are told. The tests start from the fixture's Ann and
 * Bob, who share a clan but become buddies only through invite. A battle request goes out with
 * ask, and its effect on the others is read with last, received or the buddy variables, after
 * advance or settle where the outcome takes time. Clan battle requests are rows in the clan room,
 * followed from state to state by their bid.
 */
#include "server/social/SocialTest.h"

namespace tests {
namespace {

using namespace MessageTypes;

class Buddies : public SocialTest {
protected:
    // The invitee sends the request, quoting the code from the inviter's login reply. The udid is
    // the invitee's own id, so two invitees do not look like one device through this field.
    static ServerObject invite(const TestPlayer& inviter, TestPlayer& invitee) {
        return invitee.ask("buddyAdd", {{"invitationCode", inviter.loginReply.get("invitationCode")},
                                        {"udid", std::to_string(invitee.id)}});
    }
    static const ServerObject& seenBy(const TestPlayer& player) { return player.buddyList().at(0)->variables; }
};

TEST_F(Buddies, AnInvitationPaysOnceForEachDevice) {
    EXPECT_THAT(invite(ann, bob), Has({{"response", 0}, {"inviter", "Ann"}, {"rewardType", 4}, {"rewardCount", 20}}));
    EXPECT_THAT(invite(ann, bob), Has({{"response", -2}, {"inviter", "Ann"}}));
    EXPECT_THAT(invite(ann, ann), Has({{"response", RESPONSE_NOT_ALLOWED}}));
    // A wildcard sign counts as an unknown code, not as a pattern that matches somebody.
    EXPECT_EQ(bob.code("buddyAdd", {{"invitationCode", "%"}}), RESPONSE_NOT_FOUND);

    // Removing and adding a buddy again restores the link but pays nothing more. The balances
    // below therefore hold one reward each: Ann 50 - 30 for founding + 20 = 40, Bob 50 + 20 = 70.
    bob.ask("buddyRemove", {{"buddyId", std::to_string(ann.id)}});
    EXPECT_THAT(invite(ann, bob), Has({{"response", 0}, {"rewardType", {}}}));
    EXPECT_EQ(local.playerOf(ann.id).get_hards(), 40);
    EXPECT_EQ(local.playerOf(bob.id).get_hards(), 70);

    for (const bool paid : {true, false}) {
        TestPlayer& fresh = connect();
        // Both newcomers log in with the same udid, so only the first brings a reward, although
        // they are different players.
        fresh.login({-2}, {{"udid", "one phone"}});
        EXPECT_EQ(invite(ann, fresh).containsKey("rewardType"), paid);
    }
}

TEST_F(Buddies, AnInvitationsGemsStopAtTheLimit) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    for (const int id : {ann.id, bob.id})
        local.edit(id, [](server::Account& account) {
            // Ten below the largest int, a reward of 20 would overflow. The balance has to stop at
            // the maximum, while the reply still announces the full 20.
            account.player().resources.set(core::ResourceType::R4_CURRENCY_HARD, LARGEST - 10);
        });
    EXPECT_THAT(invite(ann, bob), Has({{"response", 0}, {"rewardCount", 20}}));
    EXPECT_EQ(local.playerOf(ann.id).get_hards(), LARGEST);
    EXPECT_EQ(local.playerOf(bob.id).get_hards(), LARGEST);
}

TEST_F(Buddies, SeeEachOthersPointsAndPresence) {
    invite(ann, bob);
    EXPECT_EQ(ann.buddyList().at(0)->name, std::to_string(bob.id));
    // Compared whole rather than with Has, so an idle buddy may show no br or other extra
    // variable.
    EXPECT_EQ(seenBy(ann),
              (ServerObject{{"$__BV_NICKNAME__", "Bob"}, {"$__BV_STATE__", "Available"}, {"$point", 100}}));

    local.edit(bob.id, [](server::Account& account) { account.player().resources.increase(2, 30); });
    bob.disconnect();
    settle();
    EXPECT_FALSE(ann.buddyList().at(0)->isOnline);
    EXPECT_THAT(seenBy(ann), Has({{"$__BV_STATE__", "Away"}, {"$point", 130}}));

    TestPlayer& back = rejoin(bob);
    EXPECT_TRUE(ann.buddyList().at(0)->isOnline);
    EXPECT_THAT(seenBy(back), Has({{"$__BV_NICKNAME__", "Ann"}}));

    // One side's removal ends the link for both, which is why the same request finds nothing the
    // second time.
    const ServerObject removal{{"buddyId", std::to_string(ann.id)}};
    EXPECT_EQ(back.code("buddyRemove", removal), RESPONSE_SUCCEED);
    EXPECT_TRUE(ann.buddyList().empty() && back.buddyList().empty());
    EXPECT_EQ(back.code("buddyRemove", removal), RESPONSE_NOT_FOUND);
}

TEST_F(Buddies, FightWhenTheOneWhoWasAskedAccepts) {
    invite(ann, bob);
    TestPlayer& friendOfBob = named("Cyrus");
    invite(bob, friendOfBob);

    ServerObject asked = ann.ask("buddyBattle", {{"o", bob.id}, {"bs", 0}});
    EXPECT_THAT(bob.last("buddyBattle"), Has({{"s", ann.id}, {"sn", "Ann"}, {"bs", 0}}));
    // put changes asked itself, so bs is already 1 when Bob sends the same object on the next
    // line. Coming from the asker, the acceptance gets an empty reply and starts nothing.
    EXPECT_EQ(ann.ask("buddyBattle", asked.put("bs", 1)), ServerObject());
    EXPECT_THAT(bob.ask("buddyBattle", asked), Has({{"bs", 1}}));
    advance(1s);
    for (const TestPlayer* player : {&ann, &bob})
        EXPECT_THAT(player->last("battleStart"), Has({{"friendlyMode", 2}}));

    EXPECT_THAT(seenBy(friendOfBob),
                Has({{"$__BV_STATE__", "Occupied"}, {"br", ann.last("battleStart").get("roomId")}}));
    EXPECT_THAT(friendOfBob.ask("buddyBattle", {{"o", bob.id}, {"bs", 0}}), Has({{"bs", 4}}));
    // Cyrus may watch because he is Bob's buddy; a newcomer without that link gets a negative code
    // for the same request.
    const ServerObject watch{{"index", 0}, {"friendlyMode", 2}, {"spectatedUser", std::to_string(bob.id)}};
    EXPECT_THAT(friendOfBob.ask("battleStart", watch), Has({{"userType", 1}}));
    EXPECT_LT(join().code("battleStart", watch), 0);

    advance(6min);
    EXPECT_THAT(seenBy(friendOfBob), Has({{"$__BV_STATE__", "Available"}, {"br", {}}}));
}

TEST_F(Buddies, ARequestThatComesToNothingAlwaysReleasesTheAsker) {
    // bs 4 turns a request away at once: first because the two are not buddies yet, at the end
    // because Bob is offline.
    const ServerObject ask{{"o", bob.id}, {"bs", 0}};
    EXPECT_THAT(ann.ask("buddyBattle", ask), Has({{"bs", 4}}));
    invite(ann, bob);

    // Bob declines, lets 61 seconds pass, or drops out. The disconnect has to stay last, since
    // each round needs him online to be asked.
    const std::function<void()> endings[] = {[&] { bob.ask("buddyBattle", bob.last("buddyBattle").put("bs", 3)); },
                                             [&] { advance(61s); }, [&] { bob.disconnect(); }};
    for (const auto& end : endings) {
        // A fresh bs 0 also proves that the round before released Ann.
        EXPECT_THAT(ann.ask("buddyBattle", ask), Has({{"bs", 0}}));
        end();
        settle();
        EXPECT_THAT(ann.last("buddyBattle"), Has({{"bs", 3}, {"c", bob.id}}));
    }
    EXPECT_THAT(ann.ask("buddyBattle", ask), Has({{"bs", 4}}));
}

using ClanBattles = SocialTest;

TEST_F(ClanBattles, ARowGoesFromRequestedToRunningToEnded) {
    TestPlayer& cyrus = member("Cyrus");
    const int bid = inClan(ann, "m", {{"m", 30}, {"st", 0}, {"bt", true}}).getInt("bid");
    // The same st 0 that opens a request takes one up when it carries another member's bid.
    const ServerObject take{{"m", 30}, {"st", 0}, {"bid", bid}};

    TestPlayer& stranger = named("Dara");
    stranger.ask("lobbyCreate", clanForm({{"name", "Larks"}}));
    // A bid is looked up only within the sender's clan, so a stranger who knows the number gets
    // nowhere.
    EXPECT_THAT(inClan(stranger, "m", take), Has({{"response", RESPONSE_NOT_FOUND}}));
    EXPECT_THAT(inClan(bob, "m", take), Has({{"bid", bid}, {"st", 1}, {"s", "Ann"}, {"o", "Bob"}}));
    // Bob was first, so the row is no longer open to a third member.
    EXPECT_THAT(inClan(cyrus, "m", take), Has({{"response", RESPONSE_NOT_FOUND}}));

    advance(1s);
    for (const TestPlayer* player : {&ann, &bob})
        EXPECT_THAT(player->last("battleStart"), Has({{"friendlyMode", 1}}));
    EXPECT_THAT(cyrus.ask("battleStart", {{"index", 0}, {"friendlyMode", 1}, {"spectatedUser", "Ann"}}),
                Has({{"userType", 1}}));

    advance(6min);
    EXPECT_THAT(cyrus.last("m"), Has({{"bid", bid}, {"st", 2}}));
}

TEST_F(ClanBattles, ARequestGoesWithItsMaker) {
    const ServerObject offer{{"m", 30}, {"st", 0}};
    const std::function<void(TestPlayer&, int)> endings[] = {
        [&](TestPlayer& maker, int bid) { inClan(maker, "m", ServerObject(offer).put("bid", bid)); },
        [&](TestPlayer& maker, int) { maker.disconnect(); },
        [&](TestPlayer& maker, int) { moderate(ann, maker, M12_COMMENT_KICK); },
    };
    for (int number = 0; const auto& end : endings) {
        TestPlayer& maker = member("Maker" + std::to_string(++number));
        const int bid = inClan(maker, "m", offer).getInt("bid");
        EXPECT_THAT(inClan(maker, "m", offer), Has({{"response", RESPONSE_ALREADY_SENT}}));
        end(maker, bid);
        settle();
        // Searched among all rows Bob received, because other rows may follow the cancelled one,
        // with st 3.
        EXPECT_THAT(bob.received("m"), testing::Contains(Has({{"bid", bid}, {"st", 3}})));
    }

    inClan(ann, "m", offer);
    // An open request does not outlive the server: after the restart no row with m 30 is left in
    // the history.
    local.restart();
    EXPECT_THAT(messages(rejoin(bob)).objects(), testing::Each(testing::Not(Has({{"m", 30}}))));
}

} // namespace
} // namespace tests
