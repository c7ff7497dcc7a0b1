/*
 * Checks the shop from the price of an item to the goods that arrive, including books that open
 * over time, daily offers and the limits of an int. The fixture's helpers send a purchase and read
 * either its response code or its rewards, and they also look into the server's own game for the
 * item and the player. Most tests take a copy of the resources first and compare it afterwards.
 * Books are the special case: their contents are drawn, so the tests rely on the reply or on
 * ranges instead of fixed amounts.
 */
#include "server/economy/BookContents.h"
#include "support/ServerTest.h"

namespace tests {
namespace {

using namespace core::ExchangeType;
using namespace core::ResourceType;
using namespace MessageTypes;
using core::ExchangeItem;
using core::IntIntMap;

class ShopServer : public ServerTest {
protected:
    // Returns a reference to the server's live item, so a caller who needs the values from before
    // a purchase has to copy it.
    const ExchangeItem& item(const TestPlayer& player, int type) {
        return local.gameOf(player.id).exchanger->items.at(type);
    }
    bool lists(const TestPlayer& player, int type) { return local.gameOf(player.id).exchanger->items.exists(type); }
    int amount(const TestPlayer& player, int resource) { return local.playerOf(player.id).getResource(resource); }

    // Besides sending the purchase, checks that the reply names the item, refused or not, so that
    // each test using buy() checks it too.
    static ServerObject exchange(TestPlayer& player, int type, int hards = 0) {
        const ServerObject reply = player.ask(SFSCommands::EXCHANGE, {{"type", type}, {"hards", hards}});
        EXPECT_EQ(reply.getInt("type"), type);
        return reply;
    }
    static int buy(TestPlayer& player, int type, int hards = 0) {
        return exchange(player, type, hards).getInt("response");
    }

    // Turns the reply's rows into a map. A type listed twice would silently overwrite the first
    // amount, hence the check before each set().
    static IntIntMap rewardsOf(const ServerObject& reply) {
        IntIntMap rewards;
        for (const ServerObject& row : reply.getArray("rewards").objects()) {
            EXPECT_FALSE(rewards.exists(row.getInt("t")));
            rewards.set(row.getInt("t"), row.getInt("c"));
        }
        return rewards;
    }
};

TEST_F(ShopServer, EveryItemOnTheShelvesCanBeBoughtAndGivesWhatItShows) {
    std::set<int> categories;
    for (const ServerObject& listed :
         join(account().veteran().points(200)).loginReply.getArray("exchanges").objects()) {
        const int type = listed.getInt("type");
        // Items without a price are left out, as this test is about what is paid for.
        if (listed.getArray("requirements").empty())
            continue;
        SCOPED_TRACE(type);
        categories.insert(getCategory(type));
        // A fresh and rich player for each item, so that one purchase cannot affect the next.
        TestPlayer& player = join(account().veteran().points(200).gems(5000).coins(5000));
        // A copy, because the purchase may change the item, and its price and category are needed
        // afterwards.
        const ExchangeItem offer = item(player, type);
        IntIntMap expected = local.playerOf(player.id).resources;

        const ServerObject reply = exchange(player, type);
        EXPECT_EQ(reply.getInt("response"), RESPONSE_SUCCEED);
        expected.reduceMap(offer.requirements);
        // An item without a book gives its listed outcomes. One with a book is drawn at the moment
        // of purchase, so the reply is the only source for what should have arrived.
        expected.increaseMap(offer.containBook() == -1 ? item(player, type).outcomes : rewardsOf(reply));
        EXPECT_EQ(local.playerOf(player.id).resources.toString(), expected.toString());
        EXPECT_EQ(reply.containsKey("rewards"), offer.containBook() != -1);
        // Specials sell once, while the others can be bought again at once with what is left of
        // the 5000.
        EXPECT_EQ(buy(player, type), offer.category == C20_SPECIALS ? RESPONSE_NOT_ALLOWED : RESPONSE_SUCCEED);
    }
    // A std::set is sorted, so this list has to be in ascending order. It also makes sure that the
    // loop did not skip a whole category.
    EXPECT_THAT(categories, testing::ElementsAre(C0_HARD, C10_SOFT, C20_SPECIALS, C30_BUNDLES, C70_TICKETS, C80_EMOTES,
                                                 C120_MAGICS));
}

TEST_F(ShopServer, RefusalsNameTheItemAndChangeNothing) {
    TestPlayer& player = join();
    const IntIntMap before = local.playerOf(player.id).resources;
    EXPECT_EQ(buy(player, 999), RESPONSE_NOT_FOUND);
    EXPECT_EQ(buy(player, C13_SOFT), RESPONSE_NOT_ENOUGH_REQS);
    // Offering 100,000 gems does not help a player who does not own them.
    EXPECT_EQ(buy(player, C13_SOFT, 100'000), RESPONSE_NOT_ENOUGH_REQS);
    for (const int type : {C111_BATTLE, C104_STARS, C42_RENAME})
        EXPECT_EQ(buy(player, type), RESPONSE_NOT_ALLOWED) << type;
    EXPECT_EQ(local.playerOf(player.id).resources, before);
}

TEST_F(ShopServer, OffersAreRenewedAtTheFirstLoginOfADay) {
    TestPlayer& player = join(account().veteran().points(200));
    const IntIntMap rewards = rewardsOf(exchange(player, C31_BUNDLE));
    EXPECT_EQ(rewards.get(R4_CURRENCY_HARD), 100);
    EXPECT_GT(rewards.get(R3_CURRENCY_SOFT), 1000);
    buy(player, C21_SPECIAL);
    buy(player, C81_EMOTE);

    local.restart();
    // A restart on the same day must not bring the special back.
    EXPECT_EQ(buy(rejoin(player), C21_SPECIAL), RESPONSE_NOT_ALLOWED);
    // Buying one bundle takes both off the list until the next day.
    EXPECT_FALSE(lists(player, C31_BUNDLE) || lists(player, C32_BUNDLE));

    local.dropConnections();
    clock.advance(24h);
    TestPlayer& nextDay = rejoin(player);
    EXPECT_GT(item(player, C81_EMOTE).expiredAt, now());
    // The renewal moves the expiry but keeps the count of earlier purchases: 1 for the emote
    // bought yesterday and 0 for the other.
    EXPECT_EQ(item(player, C81_EMOTE).numExchanges, 1);
    EXPECT_EQ(item(player, C82_EMOTE).numExchanges, 0);
    EXPECT_EQ(buy(nextDay, C21_SPECIAL), RESPONSE_SUCCEED);
    EXPECT_EQ(buy(nextDay, C32_BUNDLE), RESPONSE_SUCCEED);
}

TEST_F(ShopServer, APurchaseThatWouldWrapTheGemsIsRefused) {
    // The first purchase fills the gems exactly to the largest int, so the second has no room at
    // all and must be refused without taking or giving anything.
    TestPlayer& player = join(account().veteran().gems(std::numeric_limits<int>::max() - 2700));
    EXPECT_EQ(buy(player, C6_HARD), RESPONSE_SUCCEED);
    const IntIntMap before = local.playerOf(player.id).resources;
    EXPECT_EQ(buy(player, C6_HARD), RESPONSE_NOT_ALLOWED);
    EXPECT_EQ(local.playerOf(player.id).resources, before);

    local.restart();
    EXPECT_EQ(buy(rejoin(player), C6_HARD), RESPONSE_NOT_ALLOWED);
    EXPECT_EQ(amount(player, R4_CURRENCY_HARD), std::numeric_limits<int>::max());
}

TEST_F(ShopServer, ABooksContentsStopAtTheLimits) {
    TestPlayer& player = join(account().veteran().coins(std::numeric_limits<int>::max() - 3));
    // Unlike a purchase of gems, a book is not refused at the limit. The reply names more than the
    // 3 coins that fit, and the stored amount stops at the largest int.
    EXPECT_GT(rewardsOf(exchange(player, C101_FREE)).get(R3_CURRENCY_SOFT), 3);
    EXPECT_EQ(amount(player, R3_CURRENCY_SOFT), std::numeric_limits<int>::max());
}

TEST_F(ShopServer, TheFirstBookPaysForTheTutorialsUpgrade) {
    // Repeated because the contents are drawn: each newcomer's book has to cover the upgrade, not
    // just a lucky one.
    for (int newcomer = 0; newcomer < 6; ++newcomer) {
        TestPlayer& player = join(account().wins(1).waitingBook(C111_BATTLE, BOOK_51_METAL));
        // The first request merely starts the opening, so it brings no rewards. The second
        // collects them, and the unchanged 50 gems show that the wait was not paid for.
        EXPECT_FALSE(exchange(player, C111_BATTLE).containsKey("rewards"));
        // A second early, as it can seem when the client's seconds turn before the server's.
        advance(4s);
        EXPECT_TRUE(exchange(player, C111_BATTLE).containsKey("rewards"));
        EXPECT_EQ(amount(player, R4_CURRENCY_HARD), 50);
        EXPECT_EQ(player.code(SFSCommands::CARD_UPGRADE, {{"type", 102}, {"confirmedHards", 0}}), RESPONSE_SUCCEED);
        EXPECT_EQ(buy(player, C111_BATTLE), RESPONSE_NOT_ALLOWED);
    }
}

TEST_F(ShopServer, GemsOpenAWaitingBookEvenIfTheOtherHasJustFinished) {
    // The other book is either an hour from its end or has just finished but is not yet collected.
    // Neither may stop the player from opening a waiting one with gems.
    for (const auto left : {3600s, 0s}) {
        TestPlayer& player =
            join(account().veteran().gems(47).openingBook(111, 52, left).waitingBook(112, 52).waitingBook(113, 53));
        // Asking for 48 gems with 47 in hand is tried only while the other book is still opening.
        if (left > 0s) {
            EXPECT_EQ(buy(player, 113, 48), RESPONSE_NOT_ENOUGH_REQS);
        }
        EXPECT_FALSE(rewardsOf(exchange(player, 112, 18)).empty());
        EXPECT_EQ(amount(player, R4_CURRENCY_HARD), 47 - 18);
    }
}

TEST_F(ShopServer, AFullStarsChestOpensAFreeBook) {
    TestPlayer& player = join();
    // Fills the chest directly in the server's game. The purchase empties it, so the second
    // attempt at the end is refused.
    local.edit(player.id, [&](server::Account& account) { account.game().exchanger->collectStars(10, now()); });
    EXPECT_FALSE(rewardsOf(exchange(player, C104_STARS)).empty());
    EXPECT_EQ(amount(player, R22_BOOK_OPENED_FREE), 1);
    EXPECT_EQ(buy(player, C104_STARS), RESPONSE_NOT_ALLOWED);
}

TEST_F(ShopServer, BooksHoldWhatTheirDetailsPromise) {
    // Allows a tenth either way, cut to whole numbers, plus one at the top for small amounts. A
    // mean of 5 accepts 4 to 6, and a mean of 0 accepts 0 or 1.
    const auto near = [](int mean) {
        return testing::AllOf(testing::Ge(int(0.9 * mean)), testing::Le(int(1.1 * mean + 1)));
    };
    // The accounts differ in whether they own 109 and 118, because the cards owned decide what a
    // book can hold.
    for (const auto& builder : {account(), account(), account().card(109, 1).card(118, 1), account().card(118, 1)}) {
        const core::Player& player = local.playerOf(local.create(builder).id);
        // Goes through 9 books in each of 13 leagues. Draw 10, for example, is the second book in
        // league 1.
        for (int draw = 0; draw < 9 * 13; ++draw) {
            const int book = BOOK_51_METAL + draw % 9;
            const int league = draw / 9;
            const IntIntMap contents = server::drawBookContents(player, book, league);
            SCOPED_TRACE(fmt::format("{} of league {}: {}", book, league, contents.toString()));
            // Sums only the cards that the player owns, so a card he lacks would leave the total
            // short.
            int cards = 0;
            for (const int type : player.cards.keys())
                cards += contents.get(type);
            EXPECT_THAT(cards, near(getNumTotalCards(book, league, player.splitTestCoef, 0)));
            EXPECT_THAT(contents.get(R3_CURRENCY_SOFT), near(getNumSofts(book, league, player.splitTestCoef)));
            EXPECT_LE(contents.size(), getNumSlots(book));
            // This card's amount must match exactly, without the tolerance above, and it must be
            // absent for those who do not own it.
            EXPECT_EQ(contents.get(118),
                      player.cards.exists(118) ? getNumTotalCards(book, league, player.splitTestCoef, 2) : 0);
        }
    }
}

} // namespace
} // namespace tests
