/*
 * Plays battles through the HUD with touches, and checks what the player sees and hears and what
 * is sent to the server. In most tests enterBattle joins a passive rival and returns once the
 * opening screen is gone; the tutorial and spectator tests start in their own way. Points are
 * given in field coordinates and turned into stage points by onField, while lastSummon turns the
 * server's point back into the player's view. Scores and endings come from hitting buildings on
 * the server's field, so they reach the HUD by the same path as in play. Tests of PicturedHud run
 * in both languages and take pictures on the way.
 */
#include "client/controls/CardView.h"
#include "client/controls/battle/BattleDeckCard.h"
#include "client/controls/battle/BattleHUD.h"
#include "client/controls/battle/StarCheck.h"
#include "client/controls/headers/BattleHeader.h"
#include "client/controls/items/battle/BattleOutcomeRewardItemRenderer.h"
#include "client/controls/overlays/tutorial/TutorialSwipeOverlay.h"
#include "client/controls/screens/BattleScreen.h"
#include "client/controls/sliders/battle/ElixirBar.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/views/BattleFieldView.h"
#include "core/constants/PrefsTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "journeys/BattleJourney.h"
#include "platform/toolkit/Label.h"

namespace tests {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Index 0 is also what runBattle(0) opens in enterBattle, so the rival's request meets the
// player's.
const ServerObject FIRST_CHALLENGE{{"index", 0}, {"friendlyMode", 0}};

/// A battle against a rival who does nothing unless told to.
class Hud : public BattleJourney {
protected:
    // The rival is joined before the battle is run, but asks for it only afterwards. The last wait
    // matters for touches: until "battle-start" has gone, that screen is still up.
    void enterBattle(const AccountBuilder& builder = account().veteran()) {
        start(builder);
        rival = &join(account().veteran().name("Hazel"));
        navigator().runBattle(0);
        rival->ask(SFSCommands::BATTLE_START, FIRST_CHALLENGE);
        waitForHand();
        waitUntilGone("battle-start");
    }

    // Waits for the object and looks it up anew on each call. The cast to a reference throws if
    // the target is of another type, so a wrong name cannot pass unnoticed.
    template <class T>
    T& the(std::string_view target) {
        return dynamic_cast<T&>(*waitFor(target));
    }
    BattleDeckCard& slot(int index) { return the<BattleDeckCard>(fmt::format("hand-{}", index)); }
    Point onField(Point point) { return appModel().battleFieldView->fieldToStage(point); }
    std::vector<ServerObject> summons() { return local.requests(SFSCommands::BATTLE_SUMMON); }
    // Counts in seconds from the battle's start, while the clock runs in milliseconds. The limit
    // of 250 s leaves room for a whole battle with its extra time.
    void waitForSecond(double second) {
        waitUntil(
            "the battle's clock", [&] { return timeManager().millis() / 1000 - field().startAt >= second; }, 250s);
    }
    void waitForFullElixir() {
        waitUntil(
            "full elixir", [&] { return the<ElixirBar>("elixir").value() == 10; }, 60s);
    }

    /// What the last summon asked for, with its point as the player sees it.
    std::tuple<int, double, double> lastSummon() {
        const ServerObject summon = summons().at(summons().size() - 1);
        const core::Point2 point = server::seenFrom(field().side, {summon.getDouble("x"), summon.getDouble("y")});
        return {summon.getInt("t"), point.x, point.y};
    }

    // Set by enterBattle, and null in tests that start a battle in another way.
    TestPlayer* rival = nullptr;
};

class PicturedHud : public Bilingual<Hud> {};
IN_BOTH_LANGUAGES(PicturedHud);

TEST_P(PicturedHud, ADraggedCardIsPaidPlayedAndReplaced) {
    enterBattle();
    waitForFullElixir();
    // Read before the drag, because the slot takes on the next card once this one is played.
    const int played = slot(0).type(), cost = slot(0).elixir(), next = the<CardView>("next-card").type();
    const Point card = reach("hand-0");

    // The false leaves the finger down. Here it is still over the hand, so the card itself is
    // dragged and no preview shows yet.
    drag(card, card + Point{60, -90}, false);
    EXPECT_TRUE(shows("dragged-card"));
    EXPECT_FALSE(shows("summon-preview"));
    EXPECT_FALSE(shows("hand-0"));
    picture("hud-drag-in-hand");

    // Beyond the middle the preview stays at the edge of the own half.
    touch(TouchPhase::Moved, onField({300, 200}));
    advance(500ms);
    EXPECT_FALSE(shows("dragged-card"));
    EXPECT_EQ(waitFor("summon-preview")->position(), onField({300, 632}));
    picture("hud-drag-over-field");

    // The delay opens a gap between the HUD and the battle's data: the bar drops by the cost at
    // once, while the model keeps 10 until the answer comes. The picture at 200 ms falls inside
    // that gap.
    local.faults.latency = 300ms;
    touch(TouchPhase::Ended, onField({300, 200}));
    EXPECT_EQ(the<ElixirBar>("elixir").value(), 10 - cost);
    EXPECT_EQ(latestBattle()->getAlliseEllixir(), 10);
    advance(200ms);
    picture("hud-next-card-flies");
    advance(1s);
    EXPECT_EQ(lastSummon(), std::tuple(played, 300, 632));
    EXPECT_EQ(slot(0).type(), next);
    // A played card goes to the back of the deck's queue.
    EXPECT_EQ(latestBattle()->getAlliseDeck()._queue.back(), played);
    // After the payment a little has been refilled, but less than one whole point. For a cost of 4
    // the value must stay below 7.
    EXPECT_LT(latestBattle()->getAlliseEllixir(), 11 - cost);
}

TEST_F(Hud, ASecondTouchDuringADragIsIgnored) {
    enterBattle();
    waitForFullElixir();
    const int first = slot(0).type();
    const Point other = reach("hand-1");
    drag(reach("hand-0"), onField({450, 900}), false);
    // The last argument is the finger's number. Finger 1 goes through a whole drag of its own
    // while finger 0 holds the first card, and must neither lift a card nor send a summon, nor end
    // the first drag.
    touch(TouchPhase::Began, other, 1);
    touch(TouchPhase::Moved, onField({100, 700}), 1);
    touch(TouchPhase::Ended, onField({100, 700}), 1);
    EXPECT_TRUE(shows("hand-1"));
    EXPECT_THAT(summons(), ElementsAre());

    touch(TouchPhase::Ended, onField({450, 900}));
    advance(500ms);
    EXPECT_EQ(summons().size(), 1);
    EXPECT_EQ(lastSummon(), std::tuple(first, 450, 900));
    EXPECT_TRUE(shows("hand-0"));
}

TEST_F(Hud, ACardIsPlayedWhereTheFingerLastMoved) {
    enterBattle();
    waitForFullElixir();
    const int type = slot(1).type();
    drag(reach("hand-1"), onField({450, 900}), false);
    // The finger lifts elsewhere without a move in between. The card goes to 450, 900, where the
    // preview last was, not to the point of release.
    touch(TouchPhase::Ended, onField({250, 800}));
    advance(500ms);
    EXPECT_EQ(lastSummon(), std::tuple(type, 450, 900));

    // The next card picked up grows from nothing, as the played one shrank away.
    touch(TouchPhase::Began, reach("hand-2"));
    // The card is still growing after 40 ms and has its exact full size after 140 ms.
    advance(40ms);
    const auto card = waitFor("dragged-card");
    EXPECT_TRUE(card->isVisible());
    EXPECT_LT(card->scaleX(), 0.8);
    advance(100ms);
    EXPECT_EQ(card->scaleX(), 1);
}

TEST_F(Hud, ACardThatWentBackIsPlayedByATapOnTheField) {
    enterBattle();
    waitForFullElixir();
    const int type = slot(2).type();
    // A tap puts the card back at once but leaves it selected, so the next tap on the field can
    // play it.
    tap("hand-2");
    EXPECT_TRUE(shows("hand-2"));
    EXPECT_FALSE(shows("summon-preview"));
    EXPECT_THAT(summons(), ElementsAre());

    // Too near the side, so x is held at 868 while y stays as it was. The summon uses up the
    // selection, and the second tap therefore sends nothing.
    tapAt(onField({890, 1000}));
    EXPECT_EQ(lastSummon(), std::tuple(type, 868, 1000));
    tapAt(onField({450, 1000}));
    EXPECT_EQ(summons().size(), 1);
}

TEST_P(PicturedHud, CardsThatCostTooMuchStayInTheHand) {
    enterBattle();
    waitForFullElixir();
    // The update is keyed by the side's number as text, so it empties only the player's own
    // elixir.
    const auto drain = [&] {
        local.push(player().id, SFSCommands::BATTLE_ELIXIR_UPDATE, {{std::to_string(field().side), 0}});
    };
    const Point card = reach("hand-0");
    // The card could be paid for when it was picked up, but not when it is let go, so the check
    // has to be made again at the release. In the second drag it is too dear from the start, and
    // no preview appears at all.
    drag(card, onField({450, 900}), false);
    drain();
    advance(100ms);
    touch(TouchPhase::Ended, onField({450, 900}));
    EXPECT_FALSE(slot(0).isEnabled());
    EXPECT_EQ(the<ElixirBar>("elixir").value(), 0);

    drag(card, onField({450, 900}), false);
    EXPECT_FALSE(shows("summon-preview"));
    advance(1s);
    picture("hud-no-elixir");
    touch(TouchPhase::Ended, onField({450, 900}));
    EXPECT_THAT(summons(), ElementsAre());
}

TEST_F(Hud, TheElixirFillSpringsButNeverTurnsOver) {
    enterBattle();
    waitForFullElixir();
    const ElixirBar& bar = the<ElixirBar>("elixir");
    const double start = bar.localToGlobal({0, 0}).x, end = bar.localToGlobal({bar.width(), 0}).x;
    // Empties the bar, fills it and drops it to 3, so the spring is seen running both ways. Each
    // value is followed for 40 frames of 25 ms, one second in all.
    for (const int elixir : {0, 10, 3}) {
        local.push(player().id, SFSCommands::BATTLE_ELIXIR_UPDATE, {{std::to_string(field().side), elixir}});
        double furthest = start;
        for (int frame = 0; frame < 40; ++frame) {
            advance(25ms);
            // An empty fill is not drawn at all.
            if (const auto fill = find("elixir-fill")) {
                // On a fall the spring swings below its goal, which near zero could give a
                // negative scale and draw the fill to the left of the bar's start.
                ASSERT_GE(fill->boundsOnStage().x, start - 0.01) << elixir;
                ASSERT_GE(fill->scaleX(), 0) << elixir;
                furthest = std::max(furthest, fill->boundsOnStage().right());
            }
        }
        // Filling up, the spring runs past the bar's end by a third of the bar before it settles.
        if (elixir == 10) {
            EXPECT_GT(furthest, end + 0.3 * bar.width());
        }
    }
}

TEST_P(PicturedHud, AForcedHintPutsTheCardAtItsOwnPoint) {
    // Without veteran() the account is new and its battle is a tutorial. The hint comes within the
    // next 2.5 seconds.
    start(account());
    waitForHand();
    advance(2500ms);
    picture("hud-hint");
    const int type = slot(0).type();
    // Dropped at 100, 1100, but the forced hint wins and both the summon and the preview go to
    // 700, 760.
    playCard(0, {100, 1100});
    EXPECT_EQ(lastSummon(), std::tuple(type, 700, 760));
    EXPECT_EQ(waitFor("summon-preview")->position(), onField({700, 760}));
    EXPECT_TRUE(shows(loc("trainer_label")));
}

TEST_F(Hud, ARoundsHintComesBesideTheOneShowingAndATouchClosesBoth) {
    start(account());
    waitForHand();
    advance(2500ms);
    // A hint that is closing stays among the navigator's children for a while, so it is left out
    // of the count.
    const auto hints = [] {
        return std::ranges::count_if(navigator().children(), [](const auto& child) {
            const auto* hint = dynamic_cast<const TutorialSwipeOverlay*>(child.get());
            return hint && !hint->isClosing();
        });
    };
    ASSERT_EQ(hints(), 1);
    // 3 less the own side is a building of the opponent: 3 for side 0, and 2 for side 1. It is hit
    // on the server's field, so the round's end arrives as a message.
    serverBattle().field().units.get(3 - field().side)->hit(BattleFieldView::FATAL_HIT);
    advance(2s);
    EXPECT_EQ(hints(), 2);
    tapAt(onField({450, 300}));
    EXPECT_EQ(hints(), 0);
}

TEST_P(PicturedHud, StickersGoBothWays) {
    enterBattle();
    tap("stickers");
    reach("sticker-16");
    EXPECT_FALSE(shows("sticker-7"));
    picture("hud-sticker-picker");
    // A tap beside the stickers closes the picker without sending one.
    tapAt({540, 600});
    waitUntilGone("sticker-16");

    tap("stickers");
    tap("sticker-3");
    EXPECT_EQ(rival->last(SFSCommands::BATTLE_SEND_STICKER).getInt("t"), 3);
    EXPECT_THAT(device.standIns.analytics.designEvents, Contains("sticker:st3"));
    rival->sendRequest(SFSCommands::BATTLE_SEND_STICKER, {{"t", 1}});
    advance(1s);
    EXPECT_TRUE(shows("own-bubble > " + loc("sticker_3")));
    EXPECT_TRUE(shows("enemy-bubble > " + loc("sticker_1")));
    // The button is away while the own bubble is up, and comes back for the second sticker below.
    EXPECT_FALSE(shows("stickers"));
    picture("hud-sticker-bubbles");

    // A new sticker has its full time, and the same one can be sent again.
    rival->sendRequest(SFSCommands::BATTLE_SEND_STICKER, {{"t", 6}});
    // The rival's second sticker came at least a second after the own one, so it must outlast it.
    // If it had kept the first one's remaining time, both bubbles would go together.
    waitUntilGone("own-bubble");
    EXPECT_TRUE(shows("enemy-bubble > " + loc("sticker_6")));
    tap("stickers");
    tap("sticker-3");
    EXPECT_EQ(rival->received(SFSCommands::BATTLE_SEND_STICKER).size(), 2);
}

TEST_P(PicturedHud, TheClockAnnouncesEachPeriodUpToADraw) {
    enterBattle();
    // The clock rounds up: of 180 seconds 59.2 are left, shown as 01 : 00. In the same way 177.6
    // leaves 2.4 and shows 3, and in extra time 181.2 leaves 58.8 of the 60 and shows 00 : 59.
    waitForSecond(120.8);
    EXPECT_EQ(the<Label>("time-left").text(), StrUtils::getNumber("01 : 00"));
    EXPECT_TRUE(shows(loc("battle_remaining")));
    EXPECT_THAT(device.playedSounds, Contains("battle-120"));
    picture("hud-double-elixir");

    waitForSecond(177.6);
    EXPECT_EQ(the<Label>("last-seconds").text(), StrUtils::getNumber(3));
    EXPECT_TRUE(shows("double-elixir"));
    // Both lie in the HUD itself, over the hand that came before them.
    const BattleHUD& hud = *dynamic_cast<BattleScreen&>(*navigator().activeScreen()).hud;
    // Climbs from the object to the child of the HUD that holds it and gives its index there. A
    // higher index is drawn later, so comparing two of them tells which lies on top; -1 means that
    // the object is not in the HUD.
    const auto layerOf = [&](std::string_view name) {
        const DisplayObject* object = waitFor(name).get();
        while (object->parent() && object->parent() != &hud)
            object = object->parent();
        return object->parent() ? hud.getChildIndex(*object) : -1;
    };
    for (const std::string_view notice : {"last-seconds", "double-elixir"}) {
        EXPECT_EQ(waitFor(notice)->parent(), &hud) << notice;
        EXPECT_GT(layerOf(notice), layerOf("next-card")) << notice;
    }
    picture("hud-last-seconds");

    waitForSecond(181.2);
    EXPECT_FALSE(shows("last-seconds"));
    EXPECT_TRUE(shows(loc("battle_extratime")));
    EXPECT_EQ(the<Label>("time-left").text(), StrUtils::getNumber("00 : 59"));
    picture("hud-extra-time");

    // Extra time has almost 59 seconds to run, so the wait must be longer than that.
    waitFor("end-overlay", 70s);
    advance(3s);
    EXPECT_EQ(std::ranges::count(device.playedSounds, "battle-cd"), 2);
    // A draw has its own label but uses the sound of a defeat.
    EXPECT_THAT(device.playedSounds, Contains("outcome-defeat"));
    EXPECT_TRUE(shows(loc("draw_label")));
    for (const std::string& gone : {loc("winner_label"), "double-elixir"s, "time-left"s, "next-card"s})
        EXPECT_FALSE(shows(gone)) << gone;
    picture("hud-end-draw");
}

TEST_P(PicturedHud, StarsAreAnnouncedAndAWinShowsItsRewards) {
    enterBattle();
    // The hit is made on the server's field. The 1.6 seconds give the result time to arrive and
    // its toast time to show the stars.
    const auto score = [&](int building) {
        serverBattle().field().units.get(building)->hit(BattleFieldView::FATAL_HIT);
        advance(1600ms);
    };
    const auto litStars = [&] {
        return std::ranges::count_if(the<Sprite>("round-toast").children(), [](const auto& child) {
            const auto* star = dynamic_cast<const StarCheck*>(child.get());
            return star && star->actived();
        });
    };
    const int own = field().side, enemy = 1 - own;
    // Buildings 2 and 3 belong to sides 0 and 1, and so do 4 and 5. Losing one gives the other
    // side a star, so this first one goes to the rival.
    score(2 + own);
    EXPECT_TRUE(shows("round-toast > " + loc("enemy_label")));
    EXPECT_EQ(litStars(), 1);
    picture("hud-round-lost");
    waitUntilGone("round-toast");
    score(2 + enemy);
    // The toasts share one name, so each has to go before the next is awaited, or the old one
    // would be found.
    waitUntilGone("round-toast");
    score(4 + enemy);
    EXPECT_TRUE(shows("round-toast > " + loc("guest_label")));
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(the<Label>("own-score").text(), StrUtils::getNumber(2));
    EXPECT_EQ(the<Label>("enemy-score").text(), StrUtils::getNumber(1));
    // Each score in its own panel: the own one 195 below the board's middle, the opponent's 185 above it.
    for (const auto& [name, offset] : {std::pair{"own-score", 195.0}, {"enemy-score", -185.0}}) {
        const Label& label = the<Label>(name);
        const auto& board = dynamic_cast<const Control&>(*label.parent());
        const Point middle = label.boundsInParent().center();
        EXPECT_NEAR(middle.x, board.width() / 2 - 8, 0.01) << name;
        EXPECT_NEAR(middle.y, board.height() / 2 + offset, 0.01) << name;
    }
    picture("hud-round-won");

    topple(enemy);
    waitFor("end-overlay");
    advance(3s);
    EXPECT_THAT(device.playedSounds, Contains("outcome-victory"));
    picture("hud-end-victory");

    // The stars fly first, and then each reward from its tile.
    const std::vector<RewardData>& flights = latestBattle()->outcomes;
    // There must be at least the stars and three rewards, as the checks below read the first and
    // the last entry directly.
    ASSERT_GE(flights.size(), 4);
    EXPECT_EQ(std::pair(flights[0].key, flights[0].value), std::pair(R17_STARS, 3));
    // Each flight after the stars must start at the middle of the tile named by its key. The book
    // comes last.
    for (const RewardData& flight : std::span(flights).subspan(1))
        EXPECT_EQ(Point(flight.x, flight.y), waitFor(fmt::format("reward-{}", flight.key))->boundsOnStage().center());
    EXPECT_TRUE(isBook(flights.back().key));
    leaveBattle();
}

TEST_P(PicturedHud, AWinWithoutAFreeSlotSaysSoEvenInASquatWindow) {
    // Set before the battle starts, so that the HUD is laid out for this size from the beginning.
    stage.setViewSize(540, 720);
    // Four waiting books take up the slots 111 to 114, and the book won here finds no place.
    enterBattle(
        account().veteran().waitingBook(111, 52).waitingBook(112, 52).waitingBook(113, 52).waitingBook(114, 52));
    picture("hud-squat");
    topple(1 - field().side);
    waitFor(loc("battle_no_book"));
    advance(3s);
    // The note runs on one line, wider than its tile, centred beneath its picture.
    const Rect note = waitFor(loc("battle_no_book"))->boundsOnStage();
    EXPECT_GT(note.width, BattleOutcomeRewardItemRenderer::SIZE);
    // The tile's key is -1, which gives the name its second dash.
    EXPECT_NEAR(note.center().x, waitFor("reward--1")->boundsOnStage().center().x, 0.5);
    picture("hud-end-no-book");
    leaveBattle();
}

TEST_P(PicturedHud, LostPointsAreShownButDoNotFly) {
    enterBattle();
    const int points = player().get_point();
    topple(field().side);
    waitFor("end-overlay");
    advance(3s);
    // Guards the next check: the difference has to be negative, or the tile would not be showing a
    // loss.
    ASSERT_LT(player().get_point(), points);
    EXPECT_TRUE(shows("reward-2 > " + StrUtils::getNumber(player().get_point() - points)));
    // The outcomes list drives the flights, so a loss is absent there though its tile is shown.
    EXPECT_THAT(latestBattle()->outcomes, Not(Contains(testing::Field(&RewardData::key, R2_POINT))));
    picture("hud-end-defeat");
    pressBack();
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_LEAVE).size(), 1);
}

TEST_F(Hud, OnlyTheTutorialsOpponentIsCalledTheTrainer) {
    // Every tutorial battle is won, and losing the next one adds no win by which it could pass for another.
    enterBattle(account().veteran().with([](server::Server&, server::Account& account) {
        // The number of tutorials is asked from the script for this very account, so the test does
        // not depend on a fixed count.
        const int tutorials = core::ScriptEngine::getInt(core::ScriptEngine::T61_BATTLE_NUM_TUTORS, account.id());
        account.player().resources.set(R12_BATTLES, tutorials);
        account.player().resources.set(R13_BATTLES_WINS, tutorials);
    }));
    // The name is checked twice, in the running HUD and on the end overlay, as the battle is
    // counted in between.
    EXPECT_TRUE(shows("Hazel"));
    topple(field().side);
    waitFor("end-overlay");
    advance(3s);
    EXPECT_TRUE(shows("end-overlay > Hazel"));
    EXPECT_FALSE(shows(loc("trainer_label")));
}

TEST_P(PicturedHud, LongNamesKeepToTheirRibbonsAndClearOfTheClock) {
    // Twelve units are as long as a name may be, and these are about the widest.
    const std::string wide = "WWWWWWWWWWWW";
    std::string wider;
    // U+FDFD is a single character but takes three bytes in UTF-8, so this name is 12 units long
    // and 36 bytes.
    for (int letter = 0; letter < 12; ++letter)
        wider += "\uFDFD";
    start(account().veteran().admin());
    join(account().veteran().name(wide)).ask(SFSCommands::BATTLE_START, FIRST_CHALLENGE);
    // The reply to the second player carries the room in which both were matched, and the
    // spectator enters by that number.
    const int roomId =
        join(account().veteran().name(wider)).ask(SFSCommands::BATTLE_START, FIRST_CHALLENGE).getInt("roomId");
    navigator().runBattle(roomId, {.cancelable = false, .spectatedUser = player().nickName});

    // Walks the whole tree below the overlay and expects exactly two ribbons. Label and ribbon are
    // both measured on the stage, so any scaling of their parents counts in the same way for each.
    // The ASSERT leaves only this lambda, not the test.
    const auto expectNamesOnRibbons = [&](std::string_view overlay) {
        std::vector<const BattleHeader*> ribbons;
        const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
            if (const auto* ribbon = dynamic_cast<const BattleHeader*>(&object))
                ribbons.push_back(ribbon);
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
                for (const auto& child : sprite->children())
                    collect(*child);
        };
        collect(*waitFor(overlay));
        ASSERT_EQ(ribbons.size(), 2) << overlay;
        for (const BattleHeader* ribbon : ribbons) {
            const Rect name = ribbon->labelDisplay().boundsOnStage();
            EXPECT_GE(name.x, ribbon->localToGlobal({0, 0}).x) << overlay;
            EXPECT_LE(name.right(), ribbon->localToGlobal({ribbon->width(), 0}).x) << overlay;
        }
    };
    waitFor("battle-start");
    advance(1500ms);
    expectNamesOnRibbons("battle-start");
    picture("battle-start-long-names");

    waitUntilGone("battle-start");
    // The search by text may return the label itself or a sprite around it whose first child is
    // the label. The bounds must be the label's own, as those of a wrapper could differ from the
    // drawn text.
    const auto top = waitFor(wider);
    const auto* name = dynamic_cast<const Label*>(top.get());
    if (!name)
        name = dynamic_cast<const Label*>(dynamic_cast<const Sprite&>(*top).children().at(0).get());
    ASSERT_TRUE(name);
    EXPECT_LT(name->boundsOnStage().right(), waitFor("time-left")->parent()->boundsOnStage().x);
    picture("hud-long-names");

    // A spectator has no side of his own here, so the loser is given by number.
    topple(1);
    waitFor("end-overlay");
    advance(3s);
    expectNamesOnRibbons("end-overlay");
    picture("hud-end-long-names");
    leaveBattle();
}

TEST_P(PicturedHud, ASpectatorSeesBothPlayersAndNoRewards) {
    start(account().veteran().admin());
    TestPlayer& first = join(account().veteran().name("Wilhelmina Wombat").points(250));
    first.ask(SFSCommands::BATTLE_START, FIRST_CHALLENGE);
    const int roomId =
        join(account().veteran().name("کوروش بزرگ")).ask(SFSCommands::BATTLE_START, FIRST_CHALLENGE).getInt("roomId");
    // Used twice on the same room: a spectator who has left must be able to come back while the
    // battle goes on.
    const auto watch = [&] {
        navigator().runBattle(roomId, {.cancelable = false, .spectatedUser = player().nickName});
        waitFor("battle-start");
        waitUntilGone("battle-start");
    };
    watch();
    // The first player sits in the opponent's place, so his sticker shows in the enemy bubble.
    first.sendRequest(SFSCommands::BATTLE_SEND_STICKER, {{"t", 0}});
    advance(1s);
    EXPECT_TRUE(shows("enemy-bubble"));
    EXPECT_TRUE(shows("Wilhelmina Wombat > " + StrUtils::getNumber(250)));
    picture("hud-spectator");
    tap("leave");
    EXPECT_EQ(local.requests(SFSCommands::BATTLE_LEAVE).size(), 1);

    advance(1s);
    watch();
    // A step set by hand shows whether the end of the battle touches the tutorial. For a spectator
    // it must still be 100 when the overlay comes.
    player().prefs.set(core::PrefsTypes::TUTOR, "100");
    topple(1);
    waitFor("end-overlay");
    EXPECT_EQ(player().getTutorStep(), 100);
    advance(3s);
    EXPECT_FALSE(shows("reward-3"));
    // With nothing won there are no tiles and no flights either.
    EXPECT_TRUE(latestBattle()->outcomes.empty());
    picture("hud-end-spectator");
    leaveBattle();
}

} // namespace
} // namespace tests
