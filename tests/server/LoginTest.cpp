#include "platform/wire/Packing.h"
#include "server/store/PlayerRecord.h"
#include "server/store/Secrets.h"
#include "server/web/AssetCatalog.h"
#include "support/ServerTest.h"

namespace tests {
namespace {

using platform::LoginErrors;
using testing::HasSubstr;
using testing::Not;

using Login = ServerTest;

const Credentials NO_ACCOUNT{-1};
const ServerObject PHONE{{"udid", "phone-1"}};

TEST_F(Login, ANewDeviceGetsAnAccountThatItCanComeBackTo) {
    const ServerObject reply = connect().login(NO_ACCOUNT, PHONE);
    EXPECT_GT(reply.getInt("id"), 10000);
    EXPECT_EQ(reply.getText("name"), "guest");
    EXPECT_EQ(reply.getLong("serverTime"), now());
    EXPECT_EQ(reply.getArray("decks").size(), 8);
    EXPECT_THAT(reply.getArray("resources").objects(),
                testing::IsSupersetOf({ServerObject{{"type", 4}, {"count", 50}},
                                       ServerObject{{"type", 101}, {"count", 1}, {"level", 1}}}));

    const ServerObject again = join({reply.getInt("id"), reply.getText("password")}).loginReply;
    EXPECT_EQ(again.getInt("sessionsCount"), reply.getInt("sessionsCount") + 1);
    EXPECT_EQ(again.getText("invitationCode"), reply.getText("invitationCode"));
    EXPECT_FALSE(again.containsKey("password"));
}

TEST_F(Login, NeedsTheAccountsOwnPassword) {
    const Credentials mine = local.create(account());
    const Credentials theirs = local.create(account());
    const std::pair<Credentials, int> cases[] = {
        {{mine.id, ""}, LoginErrors::WRONG_PASSWORD},
        {{mine.id, theirs.password}, LoginErrors::WRONG_PASSWORD},
        {{mine.id, server::digestOf(mine.password)}, LoginErrors::WRONG_PASSWORD},
        {{10000, ""}, LoginErrors::UNKNOWN_ACCOUNT}};
    TestPlayer& owner = join(mine);
    for (const auto& [credentials, code] : cases) {
        TestPlayer& intruder = join(credentials);
        EXPECT_EQ(intruder.loginError, code);
        EXPECT_EQ(intruder.code(SFSCommands::PREFS, {{"k", 1}, {"v", "false"}}), MessageTypes::RESPONSE_NOT_ALLOWED);
    }
    EXPECT_TRUE(owner.isConnected());

    owner.login(theirs);
    EXPECT_EQ(owner.loginError, LoginErrors::ALREADY_LOGGED_IN);
}

TEST_F(Login, AKnownDeviceIsOfferedItsAccountAndMayDeclineIt) {
    const Credentials old = local.create(account().name("Mina").device("phone-1"));
    const ServerObject offer = connect().login(NO_ACCOUNT, PHONE);
    EXPECT_TRUE(offer.containsKey("exists"));
    EXPECT_EQ(offer.getText("name"), "Mina");
    EXPECT_EQ(join({offer.getInt("id"), offer.getText("password")}).id, old.id);
    EXPECT_EQ(join(old).id, old.id);

    const ServerObject fresh = connect().login({-2}, PHONE);
    EXPECT_FALSE(fresh.containsKey("exists"));
    EXPECT_GT(fresh.getInt("id"), old.id);

    // Devices that give no identity are not one device.
    connect().login(NO_ACCOUNT);
    EXPECT_FALSE(connect().login(NO_ACCOUNT).containsKey("exists"));
}

TEST_F(Login, MaintenanceBansAndOldVersionsKeepPlayersOut) {
    const auto isOut = [](TestPlayer& player) {
        return player.code(SFSCommands::PREFS, {{"k", 1}, {"v", "true"}}) < 0;
    };

    local.settings().maintenanceUntil = now() + 90;
    TestPlayer& waiting = join();
    EXPECT_EQ(waiting.loginReply, (ServerObject{{"umt", 90}}));
    EXPECT_TRUE(isOut(waiting));
    EXPECT_FALSE(isOut(join(account().admin())));
    advance(90s);

    const Credentials offender = local.create(account().banned(3, 60s, "Rude"));
    TestPlayer& banned = join(offender);
    EXPECT_EQ(banned.loginReply.getObject("ban"), (ServerObject{{"mode", 3}, {"until", 60}, {"message", "Rude"}}));
    EXPECT_TRUE(isOut(banned));
    EXPECT_FALSE(isOut(join(account().banned(2))));
    advance(60s);
    EXPECT_FALSE(join(offender).loginReply.containsKey("ban"));

    TestPlayer& outdated = connect();
    EXPECT_TRUE(outdated.login(NO_ACCOUNT, {{"appver", local.settings().forceVersion - 1}}).containsKey("password"));
    EXPECT_TRUE(isOut(outdated));
}

TEST_F(Login, FromASecondDeviceDropsTheFirst) {
    TestPlayer& first = join();
    TestPlayer& second = rejoin(first);
    EXPECT_TRUE(first.lostBecause);
    EXPECT_EQ(second.code(SFSCommands::PREFS, {{"k", 1}, {"v", "false"}}), 0);
    EXPECT_EQ(local.server().sessions().count(), 1);
}

TEST_F(Login, TheWholeRecordSurvivesARestart) {
    TestPlayer& player = join(account().veteran().gems(7).card(109, 3, 0).openingBook(111, 52).waitingBook(112, 53));
    player.ask(SFSCommands::PREFS, {{"k", 4}, {"v", "fa_IR"}});
    local.edit(player.id, [](server::Account& account) {
        account.player().getSelectedDeck().set(2, 109);
        account.player().quests.push_back({.id = 9, .type = 3, .nextStep = 2, .target = 5, .rewards = {{3, 40}}});
    });
    const ServerObject before = server::PlayerRecord::write(local.gameOf(player.id));

    local.restart();
    EXPECT_EQ(server::PlayerRecord::write(local.gameOf(player.id)), before);
    const core::Player& loaded = local.playerOf(player.id);
    EXPECT_EQ(loaded.prefs.get(4), "fa_IR");
    EXPECT_EQ(loaded.cards.at(109).level, 3);
    EXPECT_EQ(loaded.decks.at(0).get(2), 109);
    EXPECT_EQ(loaded.quests.back().rewards.get(3), 40);
    EXPECT_EQ(local.gameOf(player.id).exchanger->items.at(111).getState(now()), core::ExchangeItem::CHEST_STATE_BUSY);
}

TEST_F(Login, AGameServicesIdentityLeadsToTheAccountThatLinkedItFirst) {
    const ServerObject identity{{"accountType", 41}, {"accountId", "g-123"}};
    TestPlayer& first = join();
    EXPECT_EQ(first.ask(SFSCommands::OAUTH, identity).getInt("playerId"), first.id);

    const ServerObject reply = join().ask(SFSCommands::OAUTH, identity);
    EXPECT_EQ(reply.getText("playerName"), first.loginReply.getText("name"));
    EXPECT_EQ(join({reply.getInt("playerId"), reply.getText("playerPassword")}).id, first.id);
}

TEST_F(Login, SecretsReachNeitherTheLogNorTheDatabase) {
    TestPlayer& player = connect();
    const std::string password = player.login(NO_ACCOUNT, PHONE).getText("password");
    join({player.id + 1, password});
    player.sendRequest(SFSCommands::REGISTER_PUSH, {{"fcmToken", "token-1"}});
    player.ask(password, {{"k", password}});

    EXPECT_THAT(log, Not(HasSubstr(password)));
    server::Database& database = local.server().database();
    EXPECT_THAT(platform::pack(database.rows("SELECT * FROM accounts, passwords, devices")),
                testing::AllOf(HasSubstr("guest"), Not(HasSubstr(password)), Not(HasSubstr("phone-1"))));
    EXPECT_EQ(database.value("SELECT token FROM push_tokens").asText(), "token-1");
}

TEST_F(Login, TheManifestLeadsToFilesWithItsDigests) {
    const ServerObject manifest = join().loginReply.getObject("assets");
    EXPECT_TRUE(manifest.getObject("script-data.lua").getBool("initial"));
    EXPECT_FALSE(manifest.getObject("script-data.lua").getBool("pre"));

    base::Object owner;
    int matching = 0;
    for (const auto& [name, entry] : manifest)
        local.fetch(owner, {entry.asObject().getText("url") + "?r=0.5"},
                    [&, md5 = entry.asObject().getText("md5")](const auto& response) {
                        matching += platform::md5(response.body) == md5;
                    });
    settle();
    EXPECT_EQ(matching, manifest.size());
}

} // namespace
} // namespace tests
