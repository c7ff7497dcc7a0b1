/*
 * Pins down the exact behaviour of the integer-keyed maps and lists: how they announce changes,
 * parse and print text, treat absent entries and overflow, and queue a deck's cards. The plain
 * maps are built on the spot, while the card tests take their cards from the fixture's player.
 * Most expectations compare the printed form, which lists entries in key order, so one string
 * checks keys, values and order together.
 */
#include "core/RulesFixture.h"

namespace core {
namespace {

using testing::ElementsAre;
using Change = std::tuple<int, int, int>;

TEST(IntIntMap, AnnouncesChangesAndFollowsTheHighestPoints) {
    IntIntMap map;
    base::Object owner;
    std::vector<Change> heard;
    map.on(CoreEvent::CHANGE, &owner, [&](CoreEvent& event) { heard.emplace_back(event.key, event.from, event.to); });

    // Setting 1 to 0 stores the entry but announces nothing, since an absent key already reads 0.
    // Raising key 2 to 12 lifts key 7 to 12 with an event of its own; lowering key 2 to 5 leaves
    // key 7 alone. The copy is set to 99 without the listener hearing it.
    map.set(1, 0);
    map.set(2, -4);
    EXPECT_EQ(map.toString(), "1:0,2:-4");
    map.set(2, 12);
    map.set(2, 5);
    IntIntMap(map).set(2, 99);
    EXPECT_THAT(heard, ElementsAre(Change(2, 0, -4), Change(2, -4, 12), Change(7, 0, 12), Change(2, 12, 5)));

    IntIntMap points("2:100");
    // Both texts bring a key 7 of their own. Adding 12 to key 2 gives 112 and lifts key 7 to 112,
    // then the added map's own 7:12 makes it 124.
    points.increaseMap(IntIntMap("2:12"));
    EXPECT_EQ(points.toString(), "2:112,7:124");
    // A map written out in the code follows the same rule as one read from a text.
    EXPECT_EQ((IntIntMap{{1, 5}, {2, 30}}).toString(), "1:5,2:30,7:30");
    EXPECT_EQ((IntIntMap{{2, -15}}).toString(), "2:-15");
}

TEST(IntIntMap, ACardInADecksThirdSlotStaysOutOfTheEighth) {
    IntIntIntMap decks;
    decks.obtain(0).set(7, 101);
    // Inside nested maps key 7 is an ordinary slot. If it followed key 2 here, 115 would overwrite
    // the 101.
    decks.obtain(0).set(2, 115);
    EXPECT_EQ(decks.at(0).toString(), "2:115,7:101");
}

TEST(IntIntMap, ReducesOnlyWhatIsThere) {
    IntIntMap map{{2, 100}, {3, 100}};
    const auto errorOf = [&](int key, int amount) -> std::string {
        try {
            map.reduce(key, amount);
            return "none";
        } catch (const GameError& error) {
            return fmt::format("{} {} {}", error.id, error.object, error.message);
        }
    };
    EXPECT_EQ(errorOf(3, 150), "0 3 3 not enough. you need 50 more.");
    EXPECT_EQ(errorOf(9, 1), "1 9 9 not found.");
    EXPECT_EQ(errorOf(9, 0), "none");
    // Key 2 may fall below zero, 100 - 150 = -50, where key 3 throws. A refused reduction changes
    // nothing, and asking 0 of an absent key adds no entry.
    EXPECT_EQ(errorOf(2, 150), "none");
    EXPECT_EQ(map.toString(), "2:-50,3:100,7:100");

    // Addition wraps round: 100 + 2147483647 - 4294967296 = -2147483549.
    map.increase(3, 2147483647);
    EXPECT_EQ(map.get(3), -2147483549);
}

TEST(TextForms, ReadWhatTheyCan) {
    // Numbers are read as far as they go: a missing or unreadable part counts as 0, a third field
    // is ignored, and 010 is decimal while 0x is hexadecimal. For a repeated key the last value
    // wins, and 4294967298 wraps to 2.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"4:50,3:100", "3:100,4:50"},
                                                         {"1:5,2,x:3", "0:3,1:5,2:0"},
                                                         {" -3: +010x:9", "-3:10"},
                                                         {"0x1F:-0xa", "31:-10"},
                                                         {"1:1,1:4294967298", "1:2"},
                                                         {",:,::", "0:0"}};
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(IntIntMap(text).toString(), printed) << text;

    EXPECT_EQ(IntList::parse("4,,5").toString(), "4,0,5");
    EXPECT_EQ(IntList::parse("").size(), 0);

    IntStrMap prefs;
    prefs.set(1, "true");
    prefs.set(2, "True");
    prefs.set(3, " -2.5e1x");
    EXPECT_EQ(prefs.getAsInt(9), -1);
    EXPECT_EQ(prefs.getAsInt(1), 0);
    EXPECT_TRUE(prefs.getAsBool(1));
    EXPECT_FALSE(prefs.getAsBool(2));
    EXPECT_EQ(prefs.getAsFloat(3), -25);
    EXPECT_TRUE(std::isnan(prefs.getAsFloat(1)));
}

TEST(IntMaps, AbsentEntriesAreNeutral) {
    IntList list{1};
    // An index equal to the size appends; one further out throws, while reading there gives 0.
    list.set(1, 2);
    EXPECT_EQ(list.get(2), 0);
    EXPECT_THROW(list.set(5, 0), std::out_of_range);
    EXPECT_EQ(IntList().pop(), 0);

    // A price, a cost or an outcome without entries reads as nothing of type 0.
    EXPECT_EQ(IntIntMap().firstKey(), 0);
    EXPECT_EQ(IntIntMap().firstValue(), 0);
    EXPECT_EQ(IntIntMap("6:2,4:9").firstValue(), 9);

    IntStrMap texts;
    texts.set(1000, "");
    // Key 1000 is never drawn, even when it is the sole entry, but 999 is.
    EXPECT_EQ(texts.getRandomKey(), -1);
    texts.set(999, "");
    EXPECT_EQ(texts.getRandomKey(), 999);
    EXPECT_THROW(IntShopMap().at(1), GameError);
}

using CardMaps = tests::RulesFixture;

TEST_F(CardMaps, OnlyABattleDeckQueuesItsCards) {
    IntCardMap deck(true);
    IntCardMap collection;
    for (const int type : {104, 101, 104}) {
        deck.set(type, player().cards.get(type));
        collection.set(type, player().cards.get(type));
    }
    // The queue keeps the order of the calls and the repeated 104, while the map holds each type
    // once. After one dequeue the queue is 101,104, so index 2 is already past its end.
    EXPECT_EQ(deck.queue_String(), "104,101,104");
    EXPECT_EQ(deck.dequeue(), 104);
    EXPECT_EQ(deck.queue_indexOf(104), 1);
    EXPECT_EQ(deck.queue_removeAt(2), -1);
    EXPECT_EQ(deck.indexOf(104), 1);
    EXPECT_EQ(collection.dequeue(), -1);
    EXPECT_EQ(collection.queue_String(), "null queue!");
}

TEST_F(CardMaps, FindTheirExtremes) {
    player().cards.at(101).level = 2;
    player().cards.at(105).level = 3;
    own(106, 0);
    // The answers are card types, not levels. Of the cards still at level 1, the lowest type, 102,
    // is given.
    EXPECT_EQ(player().cards.getLowestLevel(), 102);
    EXPECT_EQ(player().cards.getHighestLevel(), 105);
    EXPECT_EQ(player().cards.getLowestCard(), 106);
    EXPECT_EQ(IntCardMap().getHighestLevel(), 11);
}

} // namespace
} // namespace core
