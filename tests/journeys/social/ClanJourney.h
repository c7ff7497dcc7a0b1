/*
 * Provides the shared ground of the social tests: people, clans, ways to start the client, and
 * short steps for tabs, chat and texts. A test prepares the server's side first, then picks a
 * start: outside a clan, as a leader or as a member. The last two let the account act without a
 * screen before the client takes it over. The id of the clan founded last is shared state that
 * later joins use.
 */
#pragma once

#include "client/models/Shared.h"
#include "journeys/BattleJourney.h"
#include "platform/text/TextLayout.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Placement.h"

namespace tests {

/// The player is "Mia"; Ann, Bob and the clans' other people have no screens.
class ClanJourney : public BattleJourney {
protected:
    // Tests count on these numbers: 650 points enter the clans' sums, and the 100 gems are what
    // gifts and prices are measured against.
    static AccountBuilder mia() { return account().veteran().name("Mia").points(650).gems(100); }
    // The given changes replace single fields of a complete form, for example {{"pri", 1}} for a
    // clan that admits by request.
    static ServerObject clanForm(const ServerObject& changes = {}) {
        return ServerObject{
            {"name", "Night Owls"}, {"bio", "We play after dark."}, {"pri", 0}, {"max", 10}, {"min", 0}, {"pic", 7}}
            .putAll(changes);
    }
    // Returns the server's reply, from which a battle's "bid" can be read. The player must be in a
    // room of the group.
    static ServerObject say(TestPlayer& player, ServerObject message, std::string_view group = "lobbies") {
        return player.ask(SFSCommands::LOBBY_PUBLIC_MESSAGE, std::move(message), player.roomOf(group));
    }

    TestPlayer& named(const std::string& name, int points = 100) {
        return join(account().veteran().name(name).points(points).gems(100));
    }
    // Remembers only the clan founded last, which is the one enrol() joins. With several clans the
    // order of founding matters.
    void found(TestPlayer& founder, const ServerObject& changes = {}) {
        clanId = founder.ask(SFSCommands::LOBBY_CREATE, clanForm(changes)).getInt("id");
    }
    // A code of 0 or more passes, also where the clan only notes a request and an officer still
    // has to decide.
    TestPlayer& enrol(TestPlayer& player) {
        EXPECT_GE(player.code(SFSCommands::LOBBY_JOIN, {{"id", clanId}}), 0);
        return player;
    }

    /// Start the client, and open the social page.
    void startOutside(const AccountBuilder& builder = mia()) {
        me = start(builder);
        openSocial("page-11");
    }
    // The account founds the clan as a player without a screen, then is handed to the client.
    void startAsLeader(const ServerObject& changes = {}) {
        TestPlayer& self = join(me = local.create(mia()));
        found(self, changes);
        resume(self);
    }
    /// In the clan that Ann leads.
    void startAsMember(const AccountBuilder& builder = mia()) {
        found(ann);
        resume(enrol(join(me = local.create(builder))));
    }

    void openSocial(std::string_view firstPage) {
        tap("dash-tab-3");
        reach(firstPage);
    }
    void openTab(int position, std::string_view page) {
        tap("social-tabs > tab-" + std::to_string(position));
        advance(1s);
        waitFor(page);
    }
    /// Through the chat's input, which stays open.
    void write(const std::string& words) {
        if (!shows("chat-input"))
            tap("chat");
        type("chat-input", words);
        pressKey(Key::Enter);
        advance(0.5s);
    }
    /// For the text of a locale key.
    void tapText(std::string_view key) { tap(client::loc(key)); }
    void waitForText(std::string_view key, const client::TextArgs& parameters = {}) {
        waitFor(client::loc(key, parameters));
    }
    /// What a player wrote runs the locale's way, as every other text does, whatever letter it starts with.
    void expectTheLocalesDirection(std::string_view words) {
        const auto label = std::dynamic_pointer_cast<Label>(waitFor(words));
        ASSERT_TRUE(label);
        const TextDirection locale = isRightToLeft() ? TextDirection::Rtl : TextDirection::Ltr;
        EXPECT_EQ(TextLayout(label->text(), label->format()).directionAt(0), locale) << words;
    }
    /// In stage units.
    double fontSizeOf(std::string_view target) {
        const auto label = std::dynamic_pointer_cast<Label>(waitFor(target));
        return label ? label->format().size : 0;
    }
    // Without such a request the result is an empty object, so a comparison fails plainly instead
    // of reading past the end.
    ServerObject lastRequest(std::string_view command) const {
        const std::vector<ServerObject> requests = local.requests(command);
        return requests.empty() ? ServerObject{} : requests.back();
    }

    Credentials me;
    int clanId = 0;
    // Joined as the fixture is built, so Ann is online in each test before its first line.
    TestPlayer& ann = named("Ann", 1400);

private:
    // Takes an account over from its screenless player: that one leaves first, then the
    // credentials are stored for the launch to find. It expects the clan's chat, so the account
    // must already be in a clan.
    void resume(TestPlayer& self) {
        self.disconnect();
        storeAccount(me);
        launch();
        waitUntilLoaded();
        openSocial("page-10");
        advance(1.5s);
    }
};

} // namespace tests
