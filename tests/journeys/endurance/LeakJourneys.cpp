/*
 * Plays fifty battles in one run of the app and compares what is left in memory after the fifth
 * and after the last. The first five fill whatever is loaded once and kept, so later growth points
 * to something that each battle leaves behind. Measuring empties the fixture's own records first.
 */
#include "client/managers/net/sfs/SFSConnection.h"
#include "journeys/BattleJourney.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tests {
namespace {

std::int64_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Adds the large blocks that malloc maps separately to those in its arenas. The address
    // sanitizer has an allocator of its own, hence the other branch.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

class Marathon : public BattleJourney {
protected:
    struct Use {
        int displayObjects = 0;
        std::int64_t bytes = 0;
    };

    /// Both sides play their whole deck, and take turns to win.
    void play(int number) {
        tap("battleButton");
        rival.sendRequest(SFSCommands::BATTLE_START, {{"index", 0}});
        waitForHand();
        const int side = field().side;
        // The hand slots go 0, 1, 2, 3, 0, and the cards land at x = 200 and 700 by turns. The
        // rival's types run through 101 to 108, shifted by one with each battle.
        for (int turn = 0; turn < 5; ++turn) {
            playCard(turn % 4, {200.0 + turn % 2 * 500, 700});
            rival.sendRequest(SFSCommands::BATTLE_SUMMON,
                              {{"t", 101 + (number + turn) % 8}, {"x", 700}, {"y", side == 0 ? 450 : 750}});
        }
        topple(number % 2 == 0 ? side : 1 - side);
        leaveBattle();
        advance(6s);
        closeWindows();
    }

    /// Without what the fixture itself has been collecting.
    Use measure() {
        // Swapping frees the buffer as well; clear() would keep its capacity and count it as use.
        std::string().swap(log);
        device.playedSounds = std::vector<std::string>();
        local.forget();
        rival.forget();
        return {DisplayObject::liveCount(), heapBytes()};
    }

    TestPlayer& rival = join(account().veteran().points(150));
};

TEST_F(Marathon, FiftyBattlesLeaveNoMoreBehindThanFive) {
    start(account().veteran().points(150).waitingBook(111, 51).waitingBook(112, 51).waitingBook(113, 51).waitingBook(
        114, 51));
    Use afterFifth;
    Use last;
    for (int number = 1; number <= 50; ++number) {
        play(number);
        last = measure();
        if (number == 5)
            afterFifth = last;
    }
    fmt::print("After the fifth: {} display objects, {} bytes. After the fiftieth: {}, {}.\n",
               afterFifth.displayObjects, afterFifth.bytes, last.displayObjects, last.bytes);
    EXPECT_EQ(last.displayObjects, afterFifth.displayObjects);
    // Allows 131,072 bytes over 45 battles, under 3 KB for each. Display objects get no such
    // allowance.
    EXPECT_LT(last.bytes - afterFifth.bytes, 128 << 10);
    expectServerAgrees();
}

} // namespace
} // namespace tests
