/*
 * Covers the ranking, its clans tab and the profiles that open from its rows. Rivals are created
 * straight on the local server through addPlayer, and rowOf then finds a row by the player's id,
 * not by its place. Where a test needs an unusual answer or a slow one, it sets local.faults
 * before the request goes out.
 */
#include "client/controls/buttons/LeagueButton.h"
#include "journeys/Journey.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/wire/Frame.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using testing::HasSubstr;

class Profiles : public Journey {
protected:
    int addPlayer(std::string name, int points) {
        return local.create(account().veteran().name(std::move(name)).points(points)).id;
    }

    static std::string rowOf(int id) { return fmt::format("rank-{}", id); }

    void pictureProfile(std::string_view name) {
        waitFor("profile-deck");
        advance(1.5s);
        picture(name);
    }
};

class ProfilesInEachLanguage : public Bilingual<Profiles> {};
IN_BOTH_LANGUAGES(ProfilesInEachLanguage);

TEST_P(ProfilesInEachLanguage, TheRankingScrollsToThePlayerAndOpensProfiles) {
    int neighbour = 0;
    // Points fall by 45 a place, from 2955 to 300, so neighbour ends as the id of the last rival,
    // at place 60, just above the player at 61.
    for (int place = 1; place <= 60; ++place)
        neighbour = addPlayer(fmt::format("Rival {}", place), 3000 - 45 * place);
    const Credentials me = start(account().veteran().xp(150));
    tap("rankButton");
    waitFor(rowOf(me.id) + " > " + StrUtils::getNumber(61));
    reach(rowOf(me.id));
    picture("ranking");

    // The second visit shows that a closed profile opens again with the same content.
    for (int visit = 0; visit < 2; ++visit) {
        tap(rowOf(neighbour));
        pictureProfile("profile");
        EXPECT_TRUE(shows("profile-points > " + StrUtils::getNumber(300)));
        EXPECT_TRUE(shows(loc("lobby_no")));
        EXPECT_FALSE(shows("ban"));
        tap("close");
        waitUntilGone("profile-deck");
    }
}

TEST_P(ProfilesInEachLanguage, ARankComesFromTheRecordOrElseFromItsPlace) {
    local.faults.tamper = [](platform::Frame& frame) {
        if (frame.kind != platform::FrameKind::Response || frame.body.getText("cmd") != "rank")
            return;
        // An s of 41 gives rank 42, while an s of 0 or a missing one falls back to the place in
        // the list. The empty record gets no row but still takes the third place, so the next two
        // are ranked 4 and 5.
        const ServerArray list{ServerObject{{"i", 901}, {"n", "Far"}, {"p", 0}, {"s", 41}},
                               ServerObject{{"i", 902}, {"n", "Second"}, {"p", 10}, {"s", 0}}, ServerObject{},
                               ServerObject{{"i", 903}, {"n", "Fourth"}, {"p", 5}},
                               ServerObject{{"i", 904}, {"n", "Fifth"}, {"p", 5}}};
        frame.body.put("params", ServerObject{{"list", list}});
    };
    start(account().veteran().points(3000));
    tap("rankButton");
    waitFor(rowOf(904) + " > Fifth");
    for (const auto& [id, rank] : std::vector<std::pair<int, int>>{{901, 42}, {902, 2}, {903, 4}, {904, 5}})
        EXPECT_TRUE(shows(rowOf(id) + " > " + StrUtils::getNumber(rank))) << id;
    // A row made from the empty record would carry the id 0.
    EXPECT_FALSE(shows(rowOf(0)));

    // Its league comes from its own points, 0 here, and not from the local player's.
    const auto& row = dynamic_cast<Sprite&>(*waitFor(rowOf(901)));
    EXPECT_TRUE(std::ranges::any_of(row.children(), [](const auto& child) {
        const auto* image = dynamic_cast<const ImageLoader*>(child.get());
        return image && image->source() == client::LeagueButton::iconOf(0);
    }));
}

TEST_P(ProfilesInEachLanguage, TheClansTabIsFetchedOnceAndOpensAClanReadOnly) {
    const Credentials founder = local.create(account().veteran().gems(500).coins(5000));
    // The founder joins as a client of its own and makes the clan before the player starts. A code
    // of 0 means success, and without the clan the steps below have nothing to find.
    ASSERT_EQ(
        join(founder).code(
            "lobbyCreate",
            {{"name", "Night Owls"}, {"bio", "We play after dark."}, {"max", 10}, {"min", 0}, {"pic", 7}, {"pri", 0}}),
        0);
    start();
    tap("rankButton");
    tap(rowOf(founder.id));
    waitFor("Night Owls");
    tap("close");
    waitUntilGone("profile-deck");

    // Coming back to a tab must use the list already fetched, so three turns leave one request of
    // each kind.
    for (const char* tab : {"tab-1", "tab-0", "tab-1"}) {
        tap(tab);
        advance(0.5s);
    }
    picture("ranking-clans");
    EXPECT_EQ(local.requests("lobbyData").size(), 1U);
    EXPECT_EQ(local.requests("rank").size(), 1U);
    tap("Night Owls");
    waitFor("We play after dark.");
    EXPECT_FALSE(shows(loc("lobby_join_label")));
}

TEST_F(Profiles, EachTabKeepsItsListAndItsPlace) {
    int first = 0;
    for (int place = 1; place <= 60; ++place) {
        const int id = addPlayer(fmt::format("Rival {}", place), 3000 - 45 * place);
        // Keeps the id from the first turn only; 0 stands for none yet.
        first = first != 0 ? first : id;
    }
    const Credentials me = start();
    tap("rankButton");
    reach(rowOf(me.id));
    advance(1.5s);
    const auto own = find(rowOf(me.id));
    const double shown = own->boundsOnStage().y;

    tap("tab-1");
    advance(0.5s);
    tap("tab-0");
    // Before its scroll to the player's row, 500 ms later, the list stands where it was left.
    advance(0.2s);
    ASSERT_TRUE(shows(rowOf(me.id)));
    EXPECT_EQ(find(rowOf(me.id))->boundsOnStage().y, shown);
    // The leader's row would be in view if the list had gone back to its top.
    EXPECT_FALSE(shows(rowOf(first)));
}

TEST_F(Profiles, AProfileShowsWhatWasSentForThatPlayerOnly) {
    const int first = addPlayer("Robin", 500);
    const int second = addPlayer("Novice", -1);
    start(account().veteran().xp(150).points(100));
    tap("rankButton");
    reach(rowOf(first));

    // The first profile is left after 0.3 s, before its answer is due. The second must then show
    // its own -1 and 0, not Robin's 500 or the local player's 100 and 150.
    local.faults.latency = 1s;
    tap(rowOf(first));
    advance(0.3s);
    tapAt({540, 60});
    tap(rowOf(second));
    waitFor("profile-deck");
    advance(1s);
    EXPECT_TRUE(shows("profile-points > -1"));
    EXPECT_TRUE(shows("profile-xp > 0"));
}

TEST_F(Profiles, AProfileThatTheServerDoesNotFindClosesWithALine) {
    // Puts a player into the ranking whom the server does not know, so the row can be tapped but
    // the request behind it finds nobody.
    local.faults.tamper = [](platform::Frame& frame) {
        if (frame.kind == platform::FrameKind::Response && frame.body.getText("cmd") == "rank")
            frame.body.put("params",
                           ServerObject{{"list", ServerArray{ServerObject{{"i", 901}, {"n", "Gone"}, {"p", 5}}}}});
    };
    start();
    tap("rankButton");
    tap(rowOf(901));
    waitFor(loc("profile_not_found"));
    advance(1s);
    EXPECT_FALSE(shows("profile-deck"));
    EXPECT_FALSE(shows("profile-points"));
    EXPECT_TRUE(shows(rowOf(901))) << "the ranking stays open";
}

TEST_P(ProfilesInEachLanguage, AnAdministratorSeesTheWholeCollection) {
    const Credentials me = start(account().veteran().admin().card(112, 8));
    tap("profileButton");
    pictureProfile("profile-admin");
    EXPECT_THAT(text(), HasSubstr(fmt::format(" => {}", me.id)));
    EXPECT_TRUE(shows(loc("resource_title_4")));
    EXPECT_TRUE(shows(StrUtils::getNumber(8)));
}

} // namespace
} // namespace tests
