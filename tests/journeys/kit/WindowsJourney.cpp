/*
 * Opens popups, overlays, toasts, tooltips and indicators through the navigator and checks what
 * they report, what closes them and what they leave behind. Most tests hang listeners on a window
 * with watched, which writes the event names into one shared log, then touch the stage or press
 * back and compare the log in order. How far a test advances the clock between two inputs matters,
 * since many cases are about a window that is still opening or closing. The Transitions tests at
 * the end need no stage and work on TransitionData alone.
 */
#include "client/controls/indicators/IndicatorXP.h"
#include "client/controls/overlays/tutorial/RatingMessageOverlay.h"
#include "client/controls/overlays/tutorial/TutorialTouchOverlay.h"
#include "client/controls/popups/MessagePopup.h"
#include "client/controls/popups/RequirementConfirmPopup.h"
#include "client/controls/popups/SimpleListPopup.h"
#include "client/controls/popups/UnderMaintenancePopup.h"
#include "client/controls/screens/SimpleScreen.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/toasts/SimpleToast.h"
#include "client/controls/tooltips/BaseTooltip.h"
#include "client/managers/TutorialManager.h"
#include "journeys/Journey.h"
#include "platform/toolkit/ScrollContainer.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On an empty screen above the root, so that nothing else stirs.
class Windows : public Journey {
protected:
    // The purse is part of the tests: the shortfall case relies on 5 gems and no coins, and the
    // flying amount on an indicator that starts at 0.
    void SetUp() override {
        start(account().veteran().gems(5).coins(0));
        navigator().addScreen("empty", {make<SimpleScreen>});
        navigator().pushScreen("empty");
        advance(3s);
    }

    // Logs each of the given events under its own name and hands the window back, so that the call
    // can wrap the argument of addPopup or addOverlay. The listener keeps only a view of the name,
    // so pass literals or other strings that outlive the window.
    template <class Window>
    Ref<Window> watched(Ref<Window> window, std::initializer_list<std::string_view> types = {
                                                "select", "cancel", "error", "onlyClose", "close"}) {
        for (const std::string_view type : types)
            window->on(type, &stage, [this, type] { events.emplace_back(type); });
        return window;
    }

    // Empties the log as it returns it, so the next comparison sees only what happened since.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    Screen& screen() { return *navigator().activeScreen(); }
    /// A menu as its callers make it.
    static Ref<SimpleListPopup> menuOf(std::vector<std::string> keys) {
        const auto menu = make<SimpleListPopup>(std::move(keys));
        // The sizes are set before the menu is handed to the navigator, so its first layout
        // already uses them.
        menu->buttonsWidth = 320;
        menu->buttonHeight = 120;
        return menu;
    }

    std::vector<std::string> events;
};

TEST_F(Windows, APopupReportsItsLifeInOrderAndAnswersOnce) {
    // The list also names onlyClose, which the expected events lack: a popup that is answered must
    // close without it.
    navigator().addPopup(
        watched(make<ConfirmPopup>("?"), {"transitionInStart", "transitionInComplete", "select", "onlyClose", "close",
                                          "transitionOutStart", "transitionOutComplete"}));
    // It is of the same class and writes to the same log, so if it answered as well, a second
    // select and close would show up below.
    navigator().addPopup(watched(make<ConfirmPopup>("a second one of its class")));
    const Point accept = reach("accept");
    advance(1s);
    // This tap must add nothing to the log, and of the two on accept only the first may give a
    // select.
    tapAt({540, 800});
    tapAt(accept);
    tapAt(accept);
    advance(1s);
    EXPECT_THAT(events, ElementsAre("transitionInStart", "transitionInComplete", "select", "close",
                                    "transitionOutStart", "transitionOutComplete"));
    EXPECT_EQ(text().find('?'), std::string::npos);
}

TEST_F(Windows, TheBackKeyClosesEveryWindowBeforeItReachesTheScreen) {
    navigator().addPopup(watched(make<ConfirmPopup>("first")));
    navigator().addPopup(watched(make<MessagePopup>("second")));
    // One press closes both popups, and each reports at once, before any time has passed.
    pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("onlyClose", "close", "onlyClose", "close"));
    // No time has passed, so both popups are still on their way out. The press must be used up
    // without an event and without leaving the screen; only after a second without windows does
    // the key reach the screen.
    pressBack();
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(navigator().activeScreenId(), "empty");
    advance(1s);
    pressBack();
    EXPECT_NE(navigator().activeScreenId(), "empty");
}

TEST_F(Windows, ATooltipOutlastsAChangeOfScreenUntilTheNextTouch) {
    // The tooltip is added to the navigator's parent and not to the screen, so popScreen does not
    // take it away with the screen.
    navigator().parent()->add<BaseTooltip>(BaseTooltip::Options{.message = "tip", .position = {100, 100, 80, 80}});
    advance(1s);
    navigator().popScreen();
    advance(1s);
    EXPECT_TRUE(shows("tip"));
    tapAt({900, 1500});
    EXPECT_FALSE(shows("tip"));
}

TEST_F(Windows, TheBackKeyClosesAPopupWhoseInputHasTheFocus) {
    const auto popup = watched(make<ConfirmPopup>(""));
    navigator().addPopup(popup);
    const auto input = popup->add<CustomTextInput>({.name = "input"}, Anchor{.top = 40, .left = 40, .right = 40});
    // Typing gives the input the focus. A single press of back then has to take that focus away
    // and close the popup as well.
    type("input", "half a na");
    pressBack();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_THAT(events, ElementsAre("onlyClose", "close"));
}

TEST_F(Windows, NoControlOfAClosingPopupAnswersAndNothingBeneathIt) {
    // This button fills the screen beneath the popup and reports under the same name as the one
    // inside, so an empty log rules out both.
    watched(screen().add<SimpleLayoutButton>(Anchor::fill()), {"triggered"});
    const auto popup = make<MessagePopup>("");
    navigator().addPopup(popup);
    watched(popup->add<Button>({.name = "buy"}, Anchor::fill()), {"triggered"});
    // The point is found while the popup is open, because the tap has to come right after back,
    // with no time between, to meet it while it closes.
    const Point buy = reach("buy");
    pressBack();
    tapAt(buy);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Windows, TheWheelStopsAtABackdropEvenAnUnseenOne) {
    const auto page = screen().add<ScrollContainer>(Anchor::fill());
    // A page of 5000 is longer than the stage, so the wheel has something to scroll.
    page->add<Quad>(1080, 5000, 0);
    navigator().addPopup(menuOf({"open_label"}));
    // The first second lets the menu finish opening or closing, the second lets the scrolling come
    // to rest before the position is read.
    const auto turnWheel = [&] {
        advance(1s);
        stage.wheel({100, 100}, {0, 1});
        advance(1s);
        return page->scrollPosition();
    };
    EXPECT_EQ(turnWheel(), 0);
    pressBack();
    EXPECT_GT(turnWheel(), 0);
}

TEST_F(Windows, TheyKeepTheirPlacesWhenTheStageIsResized) {
    const auto centred = make<ConfirmPopup>("");
    const auto tall = make<MessagePopup>("");
    // Asks for a box of 900 by 1700, which the shorter of the two views below cannot hold.
    tall->transitionIn = TransitionData::growInto(centeredOnStage(900, 1700));
    navigator().addPopup(centred);
    navigator().addPopup(tall);
    // The first change comes while they are still opening.
    for (const auto& [pixels, tallHeight] : {std::pair{720, 1344}, {1200, 1700}}) {
        stage.setViewSize(540, pixels);
        advance(1s);
        EXPECT_NEAR(centred->boundsOnStage().center().y, stageHeight() / 2, 0.01);
        EXPECT_NEAR(tall->boundsOnStage().center().y, stageHeight() / 2, 0.01);
        // The window shrinks to 1344 on the short view and gets its full 1700 back on the taller
        // one, so the height it asked for must not be lost when it is cut.
        EXPECT_EQ(tall->height(), tallHeight);
    }
}

class ResizedWindows : public Bilingual<Windows> {};

TEST_P(ResizedWindows, AGuideKeepsItsBubbleOnAShorterStage) {
    navigator().addOverlay(make<RatingMessageOverlay>(TutorialTask{.message = "popup_offer_30", .data = 1}));
    // Waits for the marks to be within reach, so the resize meets a guide whose bubble is already
    // in place.
    reach("mark-5");
    stage.setViewSize(540, 720);
    // The accept button in the upper half shows that the bubble has moved along with the shorter
    // stage.
    EXPECT_LT(reach("accept").y, stageHeight() / 2);
    picture("guide-resized");
}

IN_BOTH_LANGUAGES(ResizedWindows);

TEST_F(Windows, APressWhoseReleaseGotLostDoesNotSwallowTheNext) {
    watched(screen().add<SimpleLayoutButton>(Anchor::fill()), {"triggered"});
    advance(100ms);
    // A touch that begins and never ends. The tap that follows begins another at the same place,
    // and the button must fire exactly once for the two.
    touch(TouchPhase::Began, {540, 960});
    tapAt({540, 960});
    EXPECT_THAT(events, ElementsAre("triggered"));
}

TEST_F(Windows, OneThatIsClosedMidwayLeavesNothingBehind) {
    const auto openAndClose = [&] {
        // The guides are closed while they come in, the second while its finger moves.
        tutorials().show({.tasks = {{.message = "popup_offer_33"},
                                    {.type = TutorialTask::TYPE_SWIPE, .points = {{400, 1700}, {700, 900}}}}});
        navigator().addOverlay(make<RatingMessageOverlay>(TutorialTask{.message = "popup_offer_30"}));
        advance(800ms);
        navigator().addPopup(make<UnderMaintenancePopup>(60, false));
        navigator().addPopup(menuOf({"open_label"}));
        navigator().addToast(make<SimpleToast>("toast"));
        advance(100ms);
        pressBack();
        advance(1.2s);
        pressBack();
        advance(3s);
        // A failed ASSERT leaves only this lambda, not the test, so the counts below are still
        // compared.
        ASSERT_THAT(navigator().overlays(), IsEmpty());
    };
    // The first round is there for whatever is created once and then kept. Counting after it means
    // that the second round must give back every object and task that it takes.
    openAndClose();
    const int objects = DisplayObject::liveCount();
    const int tasks = base::Task::activeCount();
    openAndClose();
    EXPECT_EQ(DisplayObject::liveCount(), objects);
    EXPECT_EQ(base::Task::activeCount(), tasks);
}

TEST_F(Windows, AMenuAnswersWithItsKeyOrClosesAtATapBesideIt) {
    const std::vector<std::string> keys{"open_label", "free_label"};
    const auto menu = menuOf(keys);
    // Logs the data that select carries, the chosen key, where watched would log only the event's
    // name.
    menu->on(Event::SELECT, &stage, [&](const Event& event) { events.push_back(event.data<std::string>()); });
    navigator().addPopup(menu);
    tap("free_label");
    EXPECT_THAT(takeEvents(), ElementsAre("free_label"));

    navigator().addPopup(watched(menuOf(keys), {"select", "onlyClose", "close"}));
    advance(1s);
    // A tap beside the menu closes it with close alone, without the onlyClose that the back key
    // gives a ConfirmPopup.
    tapAt({50, 50});
    advance(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("close"));
    EXPECT_FALSE(shows("free_label"));
}

TEST_F(Windows, AShortfallIsOfferedForGemsThatMustSuffice) {
    // With 5 gems in the purse, a lack of 100 coins can still be paid for and 101 cannot. The
    // popup closes in both cases, after select or after error.
    for (const auto& [coins, answer] : {std::pair{100, "select"}, {101, "error"}}) {
        navigator().addPopup(watched(make<RequirementConfirmPopup>("", core::IntIntMap{{R3_CURRENCY_SOFT, coins}})));
        tap("accept");
        advance(1s);
        EXPECT_THAT(takeEvents(), ElementsAre(answer, "close"));
    }
}

TEST_F(Windows, TheLogDropsALineThatFollowsTooSoon) {
    for (const char* line : {"one", "two", "three"}) {
        navigator().addLog(line);
        // The lines come at 0, 200 and 400 ms. The second is too close to the first and is lost,
        // not delayed; the third is measured from the first, the last one shown, and so gets
        // through.
        advance(200ms);
    }
    EXPECT_TRUE(shows("one") && !shows("two") && shows("three"));
    advance(4.5s);
    EXPECT_FALSE(shows("three"));
}

TEST_F(Windows, ATutorialShowsEachStepOnceHoweverOftenItIsTapped) {
    for (const auto type :
         {GameEvent::TUTORIAL_TASKS_STARTED, GameEvent::TUTORIAL_TASK_SHOWN, GameEvent::TUTORIAL_TASKS_FINISH})
        tutorials().on(type, &stage, [this, type] { events.emplace_back(type); });
    // The step can be skipped only after one second, which separates the tap that must do nothing
    // from those that close it.
    const TutorialTask swipe{.type = TutorialTask::TYPE_SWIPE, .points = {{100, 100}}, .skipableAfter = 1s};
    TutorialTask quickSwipe = swipe;
    quickSwipe.skipableAfter = 0s;
    tutorials().show({.name = "lesson", .tasks = {swipe, {.message = "Hello!", .skipableAfter = 0s}}});

    // This tap comes too early, so the log holds only the start and the first step.
    tapAt({540, 900});
    EXPECT_THAT(takeEvents(), ElementsAre("tutorialTasksStarted", "tutorialTaskShown"));
    advance(1s);
    // The swipe's overlay is the last one in the list, and it can be watched only now that it has
    // been shown.
    watched(navigator().overlays().back(), {"onlyClose", "close"});
    tapAt({540, 900});
    tapAt({540, 900});
    waitFor("Hello!");
    // The next step is shown between the two events of the old one. The second tap adds nothing,
    // neither another close nor a skipped message.
    EXPECT_THAT(takeEvents(), ElementsAre("onlyClose", "tutorialTaskShown", "close"));
    tap("accept");
    EXPECT_THAT(takeEvents(), ElementsAre("tutorialTasksFinished"));

    tutorials().show({.tasks = {quickSwipe, quickSwipe}});
    // Drops the events of the start, so that anything logged afterwards would come from a step
    // that outlived removeAll.
    takeEvents();
    tutorials().removeAll();
    advance(2s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(navigator().overlays(), IsEmpty());
}

TEST_F(Windows, ATutorialStepFadesInAndOutEasingOut) {
    // Eased out, each fade has come 7/8 of its way at half its 0.1 s; a linear one would be halfway.
    const auto step = make<TutorialTouchOverlay>(
        TutorialTask{.type = TutorialTask::TYPE_TOUCH, .points = {{540, 960}}, .startAfter = 100ms});
    navigator().addOverlay(step);
    // The first 100 ms are the step's startAfter, which leaves 50 ms of the fade. The two seconds
    // after the check let it end at full alpha.
    advance(150ms);
    EXPECT_DOUBLE_EQ(step->alpha(), 0.875);
    advance(2s);
    step->close();
    // Halfway through the fade out, 7/8 of the alpha has gone: 1 - 0.875 = 0.125.
    advance(50ms);
    EXPECT_DOUBLE_EQ(step->alpha(), 0.125);
}

TEST_F(Windows, TheRatingNeedsAMarkAndCountsFourAsGood) {
    for (const auto& [mark, answer] : {std::pair{"mark-3", "cancel"}, {"mark-4", "select"}}) {
        navigator().addOverlay(watched(make<RatingMessageOverlay>(TutorialTask{.message = "popup_offer_30"})));
        // Accepting without a mark brings up the error text and no event, which the exact
        // comparison below confirms.
        tap("accept");
        waitFor(loc("popup_offer_30_error"));
        tap("mark-5");
        // The later mark replaces the 5. If the first one counted, the round with mark-3 would end
        // in select.
        tap(mark);
        tap("accept");
        EXPECT_THAT(takeEvents(), ElementsAre(answer, "close"));
        advance(5s);
    }
}

TEST_F(Windows, AWonAmountFliesInBeforeItIsCounted) {
    const auto coins = screen().add<Indicator>({.type = R3_CURRENCY_SOFT}, Anchor::center());
    advance(100ms);
    // The player owns the 40 at once, yet the indicator must go on showing 0 until the animation
    // has arrived, somewhere between 2 and 3.2 seconds later.
    player().resources.increase(R3_CURRENCY_SOFT, 40);
    navigator().addMapAnimation(100, 100, {{R3_CURRENCY_SOFT, 40}});
    advance(2s);
    EXPECT_TRUE(shows("indicator-3 > 0"));
    advance(1.2s);
    EXPECT_TRUE(shows("indicator-3 > 40"));
}

TEST_F(Windows, TheExperienceBarSpansItsLevel) {
    const auto xp = screen().add<IndicatorXP>(TextDirection::Ltr, false);
    // An amount on the upper edge of a level fills its bar: 20 is level 1 at 1. With 35 halfway
    // through level 2, that level runs from 20 to 50.
    for (const auto& [amount, level, ratio] :
         {std::tuple{0, "0", 0.0}, {20, "1", 1}, {35, "2", 0.5}, {80'001, "13", 1}}) {
        xp->setData(0, amount, 0);
        EXPECT_TRUE(shows(fmt::format("indicator-1 > {}", level))) << amount;
        EXPECT_TRUE(shows(fmt::format("indicator-1 > {}", amount))) << amount;
        EXPECT_EQ(xp->progressBar().ratio(), ratio) << amount;
    }
}

TEST_F(Windows, AButtonKeepsTheStateThatItsHandlerSetAndAWithdrawnHandNeverComes) {
    const auto button =
        screen().add<SimpleLayoutButton>(Anchor{.centerX = 0, .centerY = 0, .width = 200, .height = 200});
    // The handler disables the button while the tap is still being handled. The end of the touch
    // must not put the button back into its normal state.
    button->on(Event::TRIGGERED, &stage, [&] { button->setEnabled(false); });
    // The tap follows before the hand has had time to appear, and the second after it shows that
    // the hand does not come later.
    button->showTutorHint();
    tapAt({540, 960});
    advance(1s);
    EXPECT_EQ(button->currentState(), SimpleLayoutButton::State::Disabled);
    EXPECT_FALSE(shows("hand"));
}

TEST(Transitions, ABoundIsMovedIntoItsConstraintWhenAssignedIfItFits) {
    const Rect area{0, 0, 100, 100};
    // A box is shifted just far enough to lie inside: one from 95 to 105 moves to 90. A side of
    // 101 cannot fit into 100, and then the box stays put in both directions, even the one in
    // which it would fit.
    const std::pair<Rect, Point> cases[] = {{{10, 10, 10, 10}, {10, 10}},  {{0, 0, 100, 100}, {0, 0}},
                                            {{-5, -5, 10, 10}, {0, 0}},    {{95, 95, 10, 10}, {90, 90}},
                                            {{-5, -5, 101, 10}, {-5, -5}}, {{95, -5, 10, 101}, {95, -5}}};
    for (const auto& [box, expected] : cases) {
        TransitionData data{.sourceConstrain = area, .destinationConstrain = area};
        data.setSourceBound(box);
        data.setDestinationBound(box);
        EXPECT_EQ((Point{data.sourceBound->x, data.sourceBound->y}), expected);
        EXPECT_EQ((Point{data.destinationBound->x, data.destinationBound->y}), expected);
        EXPECT_EQ(data.destinationBound->width, box.width);
    }

    TransitionData late;
    late.setDestinationBound(Rect{-5, -5, 10, 10});
    // Setting the constraint does not touch a bound that is already there. It takes effect when
    // the bound is assigned again, even with its own value, which moves -5 to 0.
    late.destinationConstrain = area;
    EXPECT_EQ(late.destinationBound->x, -5);
    late.setDestinationBound(late.destinationBound);
    EXPECT_EQ(late.destinationBound->x, 0);
    late.setDestinationBound({});
    EXPECT_FALSE(late.destinationBound);
}

TEST(Transitions, TheUsualClosingHoldsTheOpeningsVeryBoxes) {
    const TransitionData defaults;
    EXPECT_DOUBLE_EQ(defaults.time.count(), 0.2);
    EXPECT_EQ(defaults.transition, Ease::Out);
    EXPECT_FALSE(defaults.sourceBound || defaults.destinationBound);

    TransitionData opening = TransitionData::growInto({0, 100, 500, 400});
    // The reversed data swaps the two bounds but holds the same boxes, not copies, so a box
    // changed in place changes for both.
    TransitionData closing = opening.reversed();
    closing.sourceConstrain = Rect{0, 0, 500, 450};
    // The box reaches from 100 to 500 and the constraint ends at 450, so it moves up to 50. The
    // opening sees this, since the box is its destination too.
    closing.setSourceBound(closing.sourceBound);
    EXPECT_EQ(opening.destinationBound->y, 50);
    opening.sourceBound->y = 0;
    EXPECT_EQ(closing.destinationBound->y, 0);
    // Assigning a new Rect gives the opening a box of its own, and the closing keeps the old one
    // with its x of 0.
    opening.setSourceBound(Rect{1, 2, 3, 4});
    EXPECT_EQ(closing.destinationBound->x, 0);
}

} // namespace
} // namespace tests
