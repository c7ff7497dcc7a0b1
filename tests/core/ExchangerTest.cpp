/*
 * Tests what things are worth, which books come next, and how an exchange charges, grants and
 * waits. Items are either built on their own or placed in the exchanger, and time is passed in as
 * seconds, so a test moves the clock by choosing another argument. Most cases check the response
 * together with the player's amounts, since a refused exchange must change neither resources nor
 * cards. The fixture's player starts with 50 gems and 100 coins.
 */
#include "core/RulesFixture.h"

namespace core {
namespace {

using namespace ExchangeType;
using namespace MessageTypes;
using namespace ResourceType;

constexpr int NOW = 1'000'000;
constexpr int DAY = 86400;

class Exchanges : public tests::RulesFixture {
protected:
    // The exchanger gets its own copy, and the reference returned is to that copy, so a test sees
    // what an exchange does to it.
    ExchangeItem& add(const ExchangeItem& item) {
        exchanger().items.set(item.type, std::make_shared<ExchangeItem>(item));
        return exchanger().items.at(item.type);
    }
    // A slot holds its book as an outcome with amount 0, such as "52:0". With expiredAt 0 the book
    // is waiting and its opening has not begun.
    ExchangeItem& slot(int type, int book, int expiredAt = 0) {
        return add(ExchangeItem(type, 0, expiredAt, "", std::to_string(book) + ":0"));
    }
};

TEST(ExchangeType, NamesAndCategories) {
    const std::pair<int, const char*> names[] = {
        {0, "Gems"},   {6, "GemsVI"},      {7, ""},   {29, ""},          {43, "AD"},
        {50, "Books"}, {59, "BookDragon"}, {104, ""}, {114, "BattleIV"}, {-1, ""}};
    for (const auto& [type, name] : names)
        EXPECT_EQ(ExchangeType::getName(type), name) << type;
    // Categories are rounded down to tens or hundreds also below zero: -1 belongs to -10, where
    // cutting off the digits would give 0.
    EXPECT_EQ(getCategory(-1), -10);
    EXPECT_EQ(getCategory(104), 100);
}

TEST(ExchangeType, BookContents) {
    // Writes the cards of rarity 0, 1 and 2 and then the coins, so "28/5/0 89" is 28 and 5 cards,
    // none of the third kind, and 89 coins.
    const auto contents = [](int book, int league, double coef) {
        return fmt::format("{}/{}/{} {}", getNumTotalCards(book, league, coef, 0),
                           getNumTotalCards(book, league, coef, 1), getNumTotalCards(book, league, coef, 2),
                           getNumSofts(book, league, coef));
    };
    EXPECT_EQ(contents(51, 0, 1), "3/0/0 3");
    EXPECT_EQ(contents(53, 0, 1), "8/0/0 14");
    EXPECT_EQ(contents(55, 0, 1), "28/5/0 89");
    EXPECT_EQ(contents(56, 0, 1), "56/9/1 251");
    EXPECT_EQ(contents(59, 5, 1), "280/54/4 2811");
    EXPECT_EQ(contents(59, 0, 0.5), "60/10/1 279");
    EXPECT_EQ(contents(60, 3, 1), "0/0/0 0");
}

TEST_F(Exchanges, WorthIsRoundedUpKindByKind) {
    // Experience alone is worth nothing, and a book may have a worth though its amount is 0.
    const std::pair<const char*, int> cases[] = {{"3:100,4:5,6:2", 14}, {"101:10", 3},     {"1:500", 0},
                                                 {"3:21,5:26", 4},      {"3:10,109:1", 3}, {"55:0", 12}};
    for (const auto& [bundle, gems] : cases)
        EXPECT_EQ(Exchanger::toHard(IntIntMap(bundle)), gems) << bundle;
    EXPECT_EQ(Exchanger::toSoft(IntIntMap("3:10,4:2,6:9,55:0")), 50);
    EXPECT_EQ(Exchanger::toReal(IntIntMap("4:2")), 50);
    // One gem buys each ten minutes begun, so 600 seconds cost 1 and 601 already 2.
    EXPECT_EQ(Exchanger::timeToHard(600), 1);
    EXPECT_EQ(Exchanger::timeToHard(601), 2);
    EXPECT_EQ(Exchanger::fixedRound(1250), 1300);
}

TEST_F(Exchanges, BooksComeInAFixedSequence) {
    for (const auto& [count, book] : {std::pair(0, 53), {19, 57}, {173, 56}, {329, 54}})
        EXPECT_EQ(Exchanger::getFreeBook(count), book) << count;
    for (const auto& [count, book] : {std::pair(2, 51), {3, 52}, {19, 52}, {53, 57}, {89, 54}, {173, 59}, {240, 51}})
        EXPECT_EQ(exchanger().getBattleBook(count), book) << count;

    // Two books have been opened, and a count of 2 would give book 51. Slot 111 already holds a
    // 51, and the empty slot gets 52, the book for a count of 3.
    own(R21_BOOK_OPENED_BATTLE, 2);
    own(R2_POINT, 1);
    slot(111, 51);
    ExchangeItem& empty = add(ExchangeItem(112));
    exchanger().findRandomOutcome(empty, NOW);
    EXPECT_EQ(empty.outcomes, IntIntMap("52:1"));
}

TEST_F(Exchanges, ABattleBookWaitsOpensAndLeavesItsSlotEmpty) {
    std::vector<std::string> completed;
    exchanger().on(ExchangeEvent::COMPLETE, &listener,
                   [&](ExchangeEvent& event) { completed.push_back(event.item.requirements.toString()); });
    ExchangeItem& first = slot(111, 52);
    ExchangeItem& second = slot(112, 53);

    EXPECT_EQ(exchanger().exchange(first, NOW), RESPONSE_SUCCEED);
    // Book 52 takes 10,800 seconds, and it is ready at the very second in which they are over.
    EXPECT_EQ(first.getState(NOW + 10799), ExchangeItem::CHEST_STATE_BUSY);
    EXPECT_EQ(first.getState(NOW + 10800), ExchangeItem::CHEST_STATE_READY);

    // While the first book is opening, the second can be had at once for 48 gems.
    EXPECT_EQ(exchanger().exchange(second, NOW, 48), RESPONSE_SUCCEED);
    EXPECT_EQ(second.getState(NOW), ExchangeItem::CHEST_STATE_EMPTY);
    // 10,800 - 10,199 leaves 601 seconds, which cost 2 gems, exactly what remains after 48 of 50.
    // Starting the first book raised no COMPLETE event, so only the two openings are listed.
    EXPECT_EQ(exchanger().exchange(first, NOW + 10199), RESPONSE_SUCCEED);
    EXPECT_THAT(completed, testing::ElementsAre("4:48", "4:2"));
    EXPECT_EQ(player().get_hards(), 0);
    EXPECT_EQ(player().getResource(R21_BOOK_OPENED_BATTLE), 2);
    EXPECT_FALSE(player().resources.exists(52));
}

TEST_F(Exchanges, ARefusedShortcutIsNotChargedLater) {
    // One gem short of the 18 that a full wait of 10,800 seconds costs.
    own(R4_CURRENCY_HARD, 17);
    ExchangeItem& opening = slot(111, 52, NOW + 10800);
    ExchangeItem& waiting = slot(112, 52);
    EXPECT_EQ(exchanger().exchange(waiting, NOW, 18), RESPONSE_NOT_ENOUGH_REQS);
    EXPECT_EQ(waiting.getState(NOW), ExchangeItem::CHEST_STATE_WAIT);
    EXPECT_EQ(exchanger().exchange(opening, NOW), RESPONSE_NOT_ENOUGH_REQS);

    // A day later the first book is ready and opens for nothing, which lets the second begin its
    // wait. A price left over from the refusals would show in the gems.
    EXPECT_EQ(exchanger().exchange(opening, NOW + DAY), RESPONSE_SUCCEED);
    EXPECT_EQ(exchanger().exchange(waiting, NOW + DAY), RESPONSE_SUCCEED);
    EXPECT_EQ(player().get_hards(), 17);
}

TEST_F(Exchanges, AChargeThatFailsGrantsNothing) {
    const IntIntMap before = player().resources;
    // Comparing the amounts afterwards would miss a charge that is made and then taken back; the
    // listener catches that too.
    player().resources.on(CoreEvent::CHANGE, &listener, [] { FAIL(); });
    // Experience has no price in gems, and gems cannot be bought with gems.
    for (const auto& [price, confirmed] : {std::pair("1:5,3:10", 0), {"4:60", 10}, {"3:5000", 245}}) {
        ExchangeItem item(11, 0, 0, price, "6:1,110:1");
        EXPECT_THROW(exchanger().exchange(item, NOW, confirmed), GameError) << price;
        // The same failure as above, but reported as a response instead of an exception.
        EXPECT_EQ(exchanger().tryExchange(item, NOW, confirmed), RESPONSE_NOT_ENOUGH_REQS);
    }
    EXPECT_EQ(player().resources, before);
    EXPECT_FALSE(player().cards.exists(110));
}

TEST_F(Exchanges, OnlyASpecialIsRefusedOnceBought) {
    // The number beside each type is its count after two attempts. Five of the six go through at 5
    // gems each, which leaves 25, and each gives one coin.
    for (const auto& [type, counted] : {std::pair(C21_SPECIAL, 1), {C31_BUNDLE, 2}, {C81_EMOTE, 2}}) {
        ExchangeItem item(type, 0, 0, "4:5", "3:1");
        EXPECT_EQ(exchanger().exchange(item, NOW), RESPONSE_SUCCEED);
        EXPECT_EQ(exchanger().exchange(item, NOW), type == C21_SPECIAL ? RESPONSE_NOT_ALLOWED : RESPONSE_SUCCEED);
        EXPECT_EQ(item.numExchanges, counted) << type;
    }
    EXPECT_EQ(player().get_hards(), 25);
    EXPECT_EQ(player().get_softs(), 105);
    EXPECT_EQ(player().getResource(C31_BUNDLE), 2);

    ExchangeItem entry = Challenge::getExchangeItem(Challenge::MODE_3_CLUB, {{R6_TICKET, 1}}, 4);
    // An entry to a challenge starts with a count of 1, so two exchanges make 3.
    EXPECT_EQ(entry.numExchanges, 1);
    EXPECT_EQ(exchanger().exchange(entry, NOW), RESPONSE_SUCCEED);
    EXPECT_EQ(exchanger().exchange(entry, NOW), RESPONSE_SUCCEED);
    EXPECT_EQ(entry.numExchanges, 3);
    EXPECT_EQ(player().getResource(34), 2);
}

TEST_F(Exchanges, AnExchangeThatWouldWrapAnAmountIsRefused) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    // What a gem pack gives, a new card, and what a bundle counts of itself.
    const std::pair<const char*, int> outcomes[] = {{"4:2700", 4}, {"110:3", 110}, {"", C31_BUNDLE}};
    for (const auto& [outcome, resource] : outcomes) {
        for (const int room : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} with room for {}", outcome, room));
            startGame();
            ExchangeItem pack(resource == C31_BUNDLE ? C31_BUNDLE : C6_HARD, 0, 0, "5:50000", outcome);
            const int gain = resource == C31_BUNDLE ? 1 : IntIntMap(outcome).firstValue();
            // With room 0 the gain would pass the largest int by exactly one, and with room 1 it
            // just reaches it. For 2700 gems the player starts at LARGEST - 2699 or LARGEST -
            // 2700.
            own(resource, LARGEST - gain + 1 - room);
            const IntIntMap before = player().resources;
            EXPECT_EQ(exchanger().exchange(pack, NOW), room ? RESPONSE_SUCCEED : RESPONSE_NOT_ALLOWED);
            EXPECT_EQ(player().resources == before, !room);
            EXPECT_EQ(player().cards.exists(110), room && resource == 110);
        }
    }
}

TEST_F(Exchanges, EachRenameCostsMore) {
    ExchangeItem rename(C42_RENAME, 0);
    // The first rename is free and the second costs 20. The third would cost 40, more than the 30
    // left, so nothing is taken and the price stays.
    for (const int gemsLeft : {50, 30, 30}) {
        exchanger().exchange(rename, 0);
        EXPECT_EQ(player().get_hards(), gemsLeft);
    }
    EXPECT_EQ(Exchanger::getRequierement(rename, 0), IntIntMap("4:40"));
}

TEST_F(Exchanges, SkippingAFreeItemsWaitGetsDearer) {
    ExchangeItem free(C101_FREE, 0);
    EXPECT_EQ(exchanger().exchange(free, NOW), RESPONSE_SUCCEED);
    // The wait has only just begun, so this second exchange skips it for 18 gems.
    EXPECT_EQ(exchanger().exchange(free, NOW), RESPONSE_SUCCEED);
    EXPECT_EQ(player().get_hards(), 50 - 18);
    // 1200 seconds are worth 2 gems by time alone, but after two exchanges the price is 4.
    EXPECT_EQ(Exchanger::getRequierement(free, free.expiredAt - 1200), IntIntMap("4:4"));
    // At the very second of expiry the count still goes on to 3; one second later it starts again
    // at 1.
    exchanger().exchange(free, free.expiredAt);
    EXPECT_EQ(free.numExchanges, 3);
    exchanger().exchange(free, free.expiredAt + 1);
    EXPECT_EQ(free.numExchanges, 1);
    EXPECT_EQ(player().getResource(R22_BOOK_OPENED_FREE), 4);

    // The 600 seconds left on the advertisement cost 1 gem.
    ExchangeItem ad(C43_ADS, 1, NOW + 600, "", "6:1");
    exchanger().exchange(ad, NOW);
    EXPECT_EQ(player().get_hards(), 50 - 18 - 1);
    EXPECT_TRUE(Exchanger::getRequierement(ad, NOW + 7200).empty());
}

TEST_F(Exchanges, TheStarsChestFillsOnceADay) {
    // No chest of stars is in the exchanger yet.
    EXPECT_EQ(exchanger().collectStars(1, NOW), RESPONSE_NOT_FOUND);
    ExchangeItem& chest = add(ExchangeItem(C104_STARS, 5, NOW - 100));
    EXPECT_EQ(exchanger().exchange(chest, NOW), RESPONSE_NOT_ALLOWED);
    // 5 + 7 would be 12, but the chest stops at 10, and only a full one can be opened.
    EXPECT_EQ(exchanger().collectStars(7, NOW), RESPONSE_SUCCEED);
    EXPECT_EQ(chest.numExchanges, 10);
    EXPECT_EQ(exchanger().collectStars(1, NOW), RESPONSE_ALREADY_SENT);

    EXPECT_EQ(exchanger().exchange(chest, NOW), RESPONSE_SUCCEED);
    // The next day is counted from the old expiry and not from the moment of opening, so opening
    // 100 seconds late does not shift the schedule.
    EXPECT_EQ(chest.expiredAt, NOW - 100 + DAY);
    EXPECT_EQ(exchanger().collectStars(1, NOW), RESPONSE_MUST_WAIT);

    // One day added to the old expiry would still lie in the past here, yet the chest must be
    // waiting after it is opened.
    const int muchLater = NOW + 4 * DAY;
    exchanger().collectStars(10, muchLater);
    exchanger().exchange(chest, muchLater);
    EXPECT_EQ(chest.getState(muchLater), ExchangeItem::CHEST_STATE_WAIT);
}

} // namespace
} // namespace core
