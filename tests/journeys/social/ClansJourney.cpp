/*
 * Drives the clans' pages: founding through the form, searching, the details popup, joining,
 * leaving and running a clan by rank. Other players found and fill clans through server requests,
 * Mia acts through the client, and the checks compare the screen with the requests sent and with
 * the server's state. Being in a clan or not decides which tabs exist, so joining, leaving and
 * being put out rebuild them, and several tests look at just that moment. Others add latency to
 * let two requests overlap. The last test calls the rule for member options directly, without a
 * client.
 */
#include "client/controls/StackNavigator.h"
#include "client/controls/groups/LobbyMembersPanel.h"
#include "client/controls/popups/social/LobbyDetailsPopup.h"
#include "client/controls/segments/social/SocialSegment.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "journeys/social/ClanJourney.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/List.h"

namespace tests {
namespace {

using client::loc;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Clans = ClanJourney;
using ClansInBothLanguages = Bilingual<ClanJourney>;
IN_BOTH_LANGUAGES(ClansInBothLanguages);

TEST_P(ClansInBothLanguages, AreFoundedThroughTheForm) {
    // Takes the name "Night Owls", so that the form's first complete attempt meets a clan of the
    // same name.
    found(ann);
    startOutside(mia().points(350));
    openTab(1, "page-12");
    tap("create");
    // The form complains about one thing at a time: first the name, then the description, then the
    // points. "Too short" has 9 characters, one less than the 10 required.
    waitForText("text_size_warn", {loc("lobby_name"), 4, 16});
    // Typed fields stand at the inputs' own height.
    for (const auto input : {"name", "bio"})
        EXPECT_EQ(waitFor(input)->height(), 128) << input;
    type("name", "Night Owls");
    type("bio", "Too short");
    tap("create");
    waitForText("text_size_warn", {loc("lobby_bio"), 10, 128});
    type("bio", "Long enough now.");
    tap("create");
    waitForText("lobby_create_error_message_point", {200});
    picture("clan-create");
    for (const std::string& target :
         {loc("lobby_create_error_message_point", {200}), loc("lobby_max"), loc("lobby_create_message")})
        EXPECT_EQ(fontSizeOf(target), client::MainTheme::gameFontSize) << target;

    // One step down brings the minimum to 0, as the request below shows. The form then gets as far
    // as the server, whose -3 goes away once another name is typed.
    tap("min > less");
    tap("create");
    waitForText("lobby_create_-3");
    type("name", "Early Birds");
    tap("max > more");
    tap("pri > more");
    tap("pic");
    reach("emblem-0");
    picture("clan-emblems");
    // The emblem's number goes into the request as "pic", so the last one in reach here is checked
    // by its 109.
    scrollTo("emblem-109");
    tap("emblem-109");
    tap("create");

    waitFor("clan-header > Early Birds");
    EXPECT_EQ(
        lastRequest(SFSCommands::LOBBY_CREATE),
        (ServerObject{
            {"name", "Early Birds"}, {"bio", "Long enough now."}, {"pri", 1}, {"max", 50}, {"min", 0}, {"pic", 109}}));
    // 100 gems less 30 for the clan; the refused attempts before cost nothing.
    EXPECT_EQ(client::player().getResource(core::ResourceType::R4_CURRENCY_HARD), 70);
    expectServerAgrees();
}

TEST_P(ClansInBothLanguages, AreFoundJoinedAndLeft) {
    found(named("Cyrus"), {{"name", "شیرهای پارس"}, {"pic", 23}});
    found(named("Wanda"), {{"name", "WWWWWWWWWWWWWWWW"}, {"pic", 58}});
    // Founded last, so that Bob is enrolled in this clan and not in one of the two above.
    found(ann, {{"bio", "We play after dark, share our best decks and never leave a friendly battle unanswered. Be "
                        "kind, be active and have a lot of fun!"}});
    enrol(named("Bob", 0));
    startOutside();
    reach("Night Owls");
    EXPECT_EQ(waitFor("pattern")->height(), 128);
    picture("clan-search");
    EXPECT_EQ(fontSizeOf("page-11 > Night Owls"), client::MainTheme::gameFontSize);
    // The search tab shows its icon at the picture's own size.
    const auto searchTab = std::dynamic_pointer_cast<platform::Sprite>(find("social-tabs > tab-0"));
    std::vector<Size> icons;
    for (const auto& child : searchTab->children())
        if (const auto icon = std::dynamic_pointer_cast<ImageLoader>(child))
            icons.push_back(icon->size());
    EXPECT_THAT(icons, ElementsAre(client::getTexture("search-icon").size()));
    // So does the search button.
    const auto& buttonIcon = std::dynamic_pointer_cast<Button>(find("search"))->defaultIcon();
    EXPECT_EQ((Size{buttonIcon->width(), buttonIcon->height()}), client::getTexture("search-icon").size());

    // One letter is below the minimum of two, so the search is refused with a message.
    type("pattern", "o");
    tap("search");
    waitForText("text_size_warn", {loc("lobby_name"), 2, 16});
    type("pattern", "owl");
    pressKey(Key::Enter);
    // Waits for a clan that does not match to leave the list, which shows that the new result has
    // arrived; "Night Owls" was there before and would prove nothing.
    waitUntilGone("WWWWWWWWWWWWWWWW");
    tap("Night Owls");
    reach("join");
    advance(6s);
    picture("clan-details");
    for (const auto target : {"Night Owls", "members > Bob"})
        EXPECT_EQ(fontSizeOf(target), client::MainTheme::gameFontSize) << target;
    // The sort tabs are as wide as a tab of the header is when nothing else is asked.
    for (const auto key : {"lobby_point", "lobby_activeness"})
        EXPECT_EQ(waitFor(loc(key))->parent()->width(), 390) << key;
    tap("members > Bob");
    waitUntil("his profile is asked for", [&] { return !local.requests(SFSCommands::PROFILE).empty(); });
    // Opened at once with the member's record alone, which names no clan: the request carries "lp" 0.
    EXPECT_TRUE(lastRequest(SFSCommands::PROFILE).containsKey("lp"));
    pressBack();
    tap("page-11 > Night Owls");
    tap("close");
    tap("page-11 > Night Owls");
    tap("join");
    waitForText("lobby_comment_join", {"Mia"});
    // Ann, Bob and Mia, all online. Their points, 1400, 0 and 650, make the 2050 looked for below.
    waitForText("lobby_onlines", {3, 3});
    // Where nothing needs them smaller, the clan's texts stand at the game's size.
    for (const std::string& target :
         {std::string("clan-header > Night Owls"), loc("lobby_sum") + ": " + client::StrUtils::getNumber(2050),
          loc("lobby_onlines", {3, 3})})
        EXPECT_EQ(fontSizeOf(target), client::MainTheme::gameFontSize) << target;

    // The tabs change before the server has heard of it.
    local.faults.latency = 1s;
    tap("clan-header");
    tap("leave");
    reach("accept");
    advance(0.5s);
    picture("clan-leave");
    tap("accept");
    // The limit of 0.8 s is shorter than the latency of 1 s, so tabs that waited for the answer
    // would come too late.
    waitFor("social-tabs > " + loc("tab-12"), 0.8s);
    advance(3s);
    EXPECT_FALSE(shows("clan-header"));
    // Seen from Ann's side, the clan is down to herself and Bob.
    EXPECT_EQ(ann.last(SFSCommands::LOBBY_INFO).getArray("all").size(), 2);
}

TEST_P(ClansInBothLanguages, AreRunByTheirLeader) {
    startAsLeader();
    TestPlayer& bob = enrol(named("Bob"));
    enrol(ann);
    tap("clan-header");
    // A smaller y is higher up: Ann joined after Bob, but her 1400 points put her above his 100.
    EXPECT_LT(reach("members > Ann").y, reach("members > Bob").y);
    tap("share");
    EXPECT_THAT(application.clipboard().text(), HasSubstr("type=lobbydetails&id=" + std::to_string(clanId)));

    // Each of these options has to be confirmed; the pause lets the server's answer reach the list
    // before the next tap.
    const auto moderate = [this](const std::string& name, std::string_view option) {
        tap("members > " + name);
        tapText(option);
        tap("accept");
        advance(0.5s);
    };
    // Up twice and down once takes Ann from role 0 over 1 and 2 back to 1, which the list has to
    // show.
    moderate("Ann", "lobby_promote");
    moderate("Ann", "lobby_promote");
    moderate("Ann", "lobby_demote");
    EXPECT_TRUE(shows("members > " + loc("lobby_role_1")));
    tap("members > Ann");
    advance(4s);
    picture("clan-member-menu");
    tapAt({900, 300});
    moderate("Bob", "lobby_kick");
    EXPECT_FALSE(shows("members > Bob"));
    // Bob has to be out of the clan's room on the server as well.
    EXPECT_EQ(bob.roomOf("lobbies"), nullptr);

    tap("edit");
    tap("pri > more");
    type("bio", "Short");
    tap("save");
    waitForText("text_size_warn", {loc("lobby_bio"), 10, 128});
    picture("clan-edit");
    // The same words as at the founding, so the description counts as unchanged and the request
    // below carries "pri" alone.
    type("bio", "We play after dark.");
    tap("save");
    waitForText("lobby_comment_edit", {"Mia"});
    EXPECT_EQ(lastRequest(SFSCommands::LOBBY_EDIT), (ServerObject{{"pri", 1}}));

    // The clan now admits by request, so Bob's joining shows up as a row with buttons for the
    // leader. The first request is rejected, the next one admitted.
    enrol(bob);
    tap("reject");
    waitForText("lobby_comment_jreject", {"Bob", "Mia"});
    TestPlayer& cleo = enrol(named("Cleo"));
    reach("admit");
    picture("clan-join-request");
    tap("admit");
    waitForText("lobby_comment_jaccept", {"Cleo", "Mia"});
    EXPECT_FALSE(shows("admit"));
    EXPECT_NE(cleo.roomOf("lobbies"), nullptr);
}

TEST_F(Clans, TheTabsFollowWhatOfficersDecide) {
    found(ann, {{"pri", 1}});
    startOutside();
    tap("Night Owls");
    tapText("lobby_request_label");
    waitForText("lobby_join_request_1");
    tap("close");
    // The last message Ann received is the player's request; sent back with "pr" 16 it admits the
    // player, and the tabs of a member appear without a tap in the client.
    say(ann, ann.last(SFSCommands::LOBBY_PUBLIC_MESSAGE).put("pr", 16));
    waitFor("clan-header > Night Owls");

    found(named("Bob"), {{"name", "Early Birds"}});
    openTab(1, "page-11");
    // The search page still shows its earlier result, which is older than this clan, so a new
    // search is needed to find it.
    EXPECT_FALSE(shows("Early Birds"));
    type("pattern", "birds");
    tap("search");
    tap("Early Birds");
    tap("join");
    // A player who is in a clan is refused, and the message names that clan.
    waitForText("lobby_join_error_joined", {"Night Owls"});

    ann.ask(SFSCommands::LOBBY_MODERATION, {{"id", me.id}, {"pr", 12}}, ann.roomOf("lobbies"));
    waitForText("tab-12");
    // The same button that was refused before works now: being put out of the first clan has freed
    // the player, and the details were not opened again.
    tap("join");
    waitFor("clan-header > Early Birds");
}

TEST_F(Clans, OnlyThePageInViewHasAHostAndEachTabFindsItsPageAsItWasLeft) {
    found(named("Bob"), {{"name", "Early Birds"}});
    startAsMember();
    openSocial("page-10");
    const auto& pages = dynamic_cast<const platform::List&>(*waitFor("social-pages"));
    // Kept to compare at the end: coming back has to show the very same page object, not a new one
    // that looks alike.
    const Ref<DisplayObject> chat = waitFor("page-10");
    openTab(1, "page-11");
    type("pattern", "birds");
    tap("search");
    reach("page-11 > Early Birds");

    // In the order of a member's tabs, so the index is the tab's position.
    const std::vector<std::string> ids{"page-10", "page-11", "page-13", "page-14"};
    // Steps to a neighbour, jumps over one and two pages, and goes back and forth between the
    // ends, so that pages leave the view in both directions.
    for (const int position : {2, 3, 1, 0, 3, 0, 3, 2, 0}) {
        openTab(position, ids[position]);
        int hosts = 0;
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(shows(ids[other]), other == position) << ids[other] << " beside " << ids[position];
            hosts += pages.rendererAt(other) != nullptr ? 1 : 0;
        }
        // The page in view and at most the neighbour at the view's edge.
        EXPECT_LE(hosts, 2) << "at " << ids[position];
    }
    openTab(1, "page-11");
    // The result of the search made at the start has outlived all these changes.
    EXPECT_TRUE(shows("page-11 > Early Birds"));
    openTab(0, "page-10");
    EXPECT_EQ(find("page-10"), chat);
}

TEST_F(Clans, ASearchSentBeforeTheLastOneIsAnsweredSharesItsWait) {
    found(named("Bob"), {{"name", "Early Birds"}});
    startAsMember();
    openSocial("page-10");
    openTab(1, "page-11");
    // Long enough for the second search to leave before the first is answered.
    local.faults.latency = 1s;
    type("pattern", "owls");
    tap("search");
    type("pattern", "birds");
    tap("search");
    reach("page-11 > Night Owls");
    advance(3s);
    // Both searches reach the server, but the first answer ends the wait for both. The list keeps
    // the result for "owls", and the later answer for "birds" changes nothing.
    EXPECT_FALSE(shows("page-11 > Early Birds"));
    EXPECT_THAT(local.requests(SFSCommands::LOBBY_DATA),
                ElementsAre(ServerObject{{"name", "owls"}, {"mode", 2}}, ServerObject{{"name", "birds"}, {"mode", 2}}));
}

TEST_F(Clans, ARebuildOfTheTabsSoundsForBothOfItsChangesOfTab) {
    startAsMember();
    openSocial("page-10");
    tap("clan-header");
    tap("leave");
    // Cleared just before the confirmation, so that only the sounds of the rebuild are counted.
    device.playedSounds.clear();
    tap("accept");
    // Both changes come with the new tabs, 100 ms after the old ones went.
    advance(50ms);
    EXPECT_THAT(device.playedSounds, Not(Contains("tab")));
    reach("social-tabs > " + loc("tab-12"));
    advance(1s);
    EXPECT_THAT(device.playedSounds, Contains("tab").Times(2));
    EXPECT_EQ(*client::SocialSegment::TAB_INDEX, 0);
}

TEST_F(Clans, DetailsAndSearchEachTakeTheirOwnReply) {
    found(named("Bob"), {{"name", "Early Birds"}});
    // Founded last, so its id is the one the popup gets. Its minimum of 1000 is above Mia's 650.
    found(ann, {{"min", 1000}});
    startOutside();
    reach("Early Birds");
    local.faults.latency = 1s;
    type("pattern", "early");
    tap("search");
    // Opened with nothing but the id while the search is still under way, so two answers are
    // awaited at once. Afterwards the popup has to show "Night Owls" and the list behind it "Early
    // Birds".
    client::navigator().addPopup(base::make<client::LobbyDetailsPopup>(client::LobbyData{.id = clanId}));
    tap("join");
    waitForText("lobby_join_error_min");
    EXPECT_THAT(text(), HasSubstr("Night Owls"));
    EXPECT_TRUE(shows("page-11 > Early Birds"));
    // The client refuses by itself because of the points, and no request to join is sent.
    EXPECT_THAT(local.requests(SFSCommands::LOBBY_JOIN), IsEmpty());
    tap("close");

    advance(1s);
    client::navigator().addPopup(base::make<client::LobbyDetailsPopup>(client::LobbyData{.id = 999}));
    waitForText("lobby_not_found");
    // A clan that does not exist leaves a message and no empty popup behind.
    EXPECT_THAT(client::navigator().popups(), IsEmpty());
}

TEST_F(Clans, ASecondTapAsksAgainAndOnlyTheFirstAnswerCounts) {
    found(ann, {{"pri", 1}});
    startOutside();
    tap("Night Owls");
    local.faults.latency = 1s;
    tapText("lobby_request_label");
    // The button stays in use while the first answer is on its way, so two requests go out; the
    // second answer must not change what the first one brought.
    tapText("lobby_request_label");
    waitForText("lobby_join_request_1");
    EXPECT_THAT(local.requests(SFSCommands::LOBBY_JOIN), SizeIs(2));
    tap("close");

    // No latency while the form is opened and filled, then a second of it again, so that both taps
    // on "create" fall before the first answer.
    local.faults.latency = 0s;
    openTab(1, "page-12");
    type("name", "Early Birds");
    type("bio", "Long enough now.");
    local.faults.latency = 1s;
    tap("create");
    tap("create");
    waitFor("clan-header > Early Birds");
    // Counted by the clan's name, so that the founding of "Night Owls" cannot blur the number.
    EXPECT_THAT(local.requests(SFSCommands::LOBBY_CREATE),
                testing::Contains(
                    testing::ResultOf([](const ServerObject& form) { return form.getText("name"); }, "Early Birds"))
                    .Times(2));
    // Asked twice but paid once: 100 less 30.
    EXPECT_EQ(client::player().getResource(core::ResourceType::R4_CURRENCY_HARD), 70);
    expectServerAgrees();
}

TEST_F(Clans, TheHeaderCountsTheTrophiesOfWhoeverJoins) {
    startAsLeader();
    const std::string trophies = loc("lobby_sum") + ": ";
    waitFor("clan-header > " + trophies + "650");
    enrol(named("Bob", 300));
    // 650 and 300 points. The header has to change on its own when Bob joins, without being opened
    // again.
    waitFor("clan-header > " + trophies + "950");
    waitForText("lobby_onlines", {2, 2});
    tap("clan-header");
    reach("members > Bob");
    EXPECT_TRUE(shows("members > 300"));
    waitFor("950");
}

TEST_F(Clans, TheLastMemberIsWarned) {
    startAsLeader();
    tap("clan-header");
    // Mia is alone in her clan, so leaving it brings a warning of its own.
    tap("leave");
    waitForText("lobby_leave_warning_message");
}

TEST_F(Clans, AnAdministratorRemovesOne) {
    found(ann);
    // The administrator is not a member, yet the details offer to remove the clan.
    startOutside(mia().admin());
    tap("Night Owls");
    tap("remove");
    tap("accept");
    // Judged on the server, by Ann no longer having a clan room; the client's screen would not
    // prove it.
    waitUntil("the clan is gone", [&] { return ann.roomOf("lobbies") == nullptr; });
}

TEST_P(ClansInBothLanguages, OpenInTheSecondLeague) {
    start(mia().points(0));
    const std::string notice = loc("availableat_messeage", {loc("tab-3"), loc("arena_text") + " " + loc("num_2")});
    // The second visit checks that coming back does not add the notice again.
    for (int visit = 0; visit < 2; ++visit) {
        tap("dash-tab-2");
        advance(1s);
        openSocial(notice);
    }
    // The first and the last place where the notice is found are the same, so it appears exactly
    // once.
    EXPECT_EQ(text().find(notice), text().rfind(notice));
    EXPECT_FALSE(shows("social-tabs"));
    picture("social-locked");
}

TEST(ClanRoles, DecideWhatMayBeDoneWithAMember) {
    // Takes the player's own role first, then the member's; a higher number has more rights.
    const auto options = client::LobbyMembersPanel::optionsFor;
    EXPECT_THAT(options(3, 1), ElementsAre("lobby_profile", "lobby_promote", "lobby_demote", "lobby_kick"));
    // Promotion is offered only while it leaves the member below the player: a 2 cannot raise a 1,
    // but can raise a 0. A member at 0 cannot be demoted further.
    EXPECT_THAT(options(2, 1), ElementsAre("lobby_profile", "lobby_demote", "lobby_kick"));
    EXPECT_THAT(options(2, 0), ElementsAre("lobby_profile", "lobby_promote", "lobby_kick"));
    // Role 1 has no say over others, and nobody has one over an equal or higher role, so only the
    // profile is left.
    for (const auto& [mine, other] : {std::pair{1, 0}, {2, 2}, {0, 3}})
        EXPECT_THAT(options(mine, other), ElementsAre("lobby_profile"));
}

} // namespace
} // namespace tests
