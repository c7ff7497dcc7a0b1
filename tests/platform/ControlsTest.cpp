/*
 * Tests the toolkit's controls on a stage whose time and touches are driven by hand: layouts,
 * anchors, styles, buttons, progress bars and the screen navigator. A change of layout takes
 * effect with the next frame, reached through advance, or at once through stage.validate, so sizes
 * and positions are read after one of the two.
 */
#include "platform/StageTest.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/toolkit/TiledRowsLayout.h"

namespace platform {

// GoogleTest finds this through the namespace of Rect, so it has to stay outside the unnamed one.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

namespace {

using testing::ElementsAre;

class Controls : public tests::StageTest {
protected:
    // The reading direction is shared by the whole process and would otherwise carry over into the
    // next test.
    ~Controls() override { setRightToLeft(false); }

    Ref<Control> box(double width, double height) {
        return group->add<Control>(Anchor{.width = width, .height = height});
    }

    Ref<LayoutGroup> group = stage.add<LayoutGroup>();
};

// Writes one letter for each set-up and each draw, so that their order and number can be read from
// one string.
struct CountingGroup : LayoutGroup {
    void initialize() override { log += 'i'; }
    void draw() override {
        log += 'd';
        LayoutGroup::draw();
    }
    std::string log;
};

TEST_F(Controls, SetUpAndLayoutWaitForTheFrameAndRunOnce) {
    const auto counting = group->add<CountingGroup>();
    counting->on(Event::CREATION_COMPLETE, counting.get(), [&] { counting->log += 'c'; });
    counting->setSize(10, 20);
    EXPECT_EQ(counting->log, "");
    advance(1s);
    EXPECT_EQ(counting->log, "idc");

    counting->setWidth(30);
    counting->setHeight(40);
    // Both setters fall before the same frame and so cost a single draw.
    advance(25ms);
    EXPECT_EQ(counting->log, "idcd");
    EXPECT_EQ(group->size(), (Size{30, 40}));
}

TEST_F(Controls, AnchorsPlaceStretchAndMirror) {
    // In a group of 500 by 300, a start of 20 read from right to left puts the 100 wide picture at
    // 500 - 20 - 100 = 380, while left stays left. Start and end leave a width of 400, the
    // picture's 2:1 shape makes that 200 high, and centerY moves it 5 below the middle, to 55. A
    // height of 100 alone gives a width of 200 in the same way.
    const struct {
        Anchor anchor;
        bool rightToLeft;
        Rect expected;
    } cases[] = {
        {{.top = 10, .start = 20}, false, {20, 10, 100, 50}},
        {{.top = 10, .start = 20}, true, {380, 10, 100, 50}},
        {{.bottom = 10, .left = 20}, true, {20, 240, 100, 50}},
        {{.start = 20, .end = 80, .centerY = 5}, true, {80, 55, 400, 200}},
        {{.right = 0, .centerY = 0, .height = 100}, false, {300, 100, 200, 100}},
        {Anchor::fill(10), false, {10, 10, 480, 280}},
    };
    group->setSize(500, 300);
    for (const auto& [anchor, rightToLeft, expected] : cases) {
        setRightToLeft(rightToLeft);
        const auto picture = group->add<ImageLoader>(Texture(Bitmap(100, 50)), anchor);
        // A pivot must not shift the place that the anchor gives.
        picture->setPivot(30, 30);
        stage.validate();
        EXPECT_EQ(picture->boundsInParent(), expected);
    }
}

TEST_F(Controls, AGroupShrinksWithItsContentDespiteAStretchedBackdrop) {
    // The backdrop takes its size from the group. If it also counted as content, the group could
    // never become smaller than 200 by 200 again.
    const auto backdrop = group->add<Control>(Anchor::fill());
    const auto content = box(200, 200);
    stage.validate();
    content->setSize(50, 60);
    stage.validate();
    EXPECT_EQ(backdrop->size(), (Size{50, 60}));
}

TEST_F(Controls, ALineSharesItsSpareRoomAndFollowsTheReadingDirection) {
    setRightToLeft(true);
    group->setWidth(500);
    group->setLayout<HorizontalLayout>(
        {.gap = 10, .padding = Insets::all(20), .vAlign = VAlign::Middle, .followsReading = true});
    const auto first = box(100, 80);
    const auto second = box(0, 40);
    second->setStretch(1);
    // A box outside the layout must neither take room nor raise the group's height.
    box(999, 999)->setIncludeInLayout(false);
    stage.validate();
    EXPECT_EQ(group->height(), 120);
    EXPECT_EQ(first->boundsInParent(), (Rect{380, 20, 100, 80}));
    // The padding, the gap and the first box leave 500 - 40 - 10 - 100 = 350 for the stretched
    // one. It stands to the left of the first, and its 40 are centred in the line's 80, at 20 +
    // 20.
    EXPECT_EQ(second->boundsInParent(), (Rect{20, 40, 350, 40}));
}

TEST_F(Controls, TilesWrapIntoCentredRows) {
    group->setWidth(350);
    // Three tiles and two gaps take 320 of the 350, so the fourth wraps. The block starts at 15,
    // and the last tile is centred in the first cell, 100 wide, at 15 + 20 = 35. Two rows and the
    // vertical gap make 50 + 30 + 50 = 130.
    group->setLayout<TiledRowsLayout>({.gap = 10, .verticalGap = 30});
    for (int i = 0; i < 3; ++i)
        box(100, 50);
    const auto last = box(60, 50);
    stage.validate();
    EXPECT_EQ(group->height(), 130);
    EXPECT_EQ(last->boundsInParent(), (Rect{35, 80, 60, 50}));
}

TEST_F(Controls, AStyleGivesWayToTheOwner) {
    struct TestTheme : Theme {
        TestTheme() {
            setStyle<Button>("", [](Button& button) { button.setPadding(Insets::all(1)); });
            setStyle<Button>("wide", [](Button& button) { button.setPadding(Insets::all(2)); });
        }
    } theme;
    // An unknown style name falls back on the unnamed style.
    const auto button = group->add<Button>({.styleName = "unknown"});
    // Set before the style is applied, and still kept: a style fills in only what the owner has
    // left alone.
    button->setPaddingTop(9);
    stage.validate();
    EXPECT_EQ(button->padding(), (Insets{9, 1, 1, 1}));
    button->setStyleName("wide");
    EXPECT_EQ(button->padding(), (Insets{9, 2, 2, 2}));
}

TEST_F(Controls, AButtonTriggersOnlyForAReleaseOnItWhileEnabled) {
    const auto button = group->add<Button>(Anchor{.width = 100, .height = 100});
    int taps = 0;
    button->on(Event::TRIGGERED, button.get(), [&] { ++taps; });
    touch(TouchPhase::Began, {50, 50});
    EXPECT_EQ(button->currentState(), Button::STATE_DOWN);
    // The release at 150 lies outside the button's 100, so it does not count. Only the first tap
    // does.
    touch(TouchPhase::Ended, {150, 50});
    tap({50, 50});
    button->setEnabled(false);
    tap({50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, ABarsFillGrowsFromItsOwnWidth) {
    const auto bar = group->add<ProgressBar>(Anchor{.width = 220, .height = 30});
    bar->setFillSkin(make<Quad>(20, 10));
    // The skin's own 20 are the least width and the other 200 are shared out by value, so 0.5
    // gives 20 + 100 = 120. Values outside 0 to 1 are clamped, and NaN counts as nothing.
    for (const auto& [value, width] : {std::pair{-1.0, 20}, {0.5, 120}, {7, 220}, {NAN, 20}}) {
        bar->setValue(value);
        stage.validate();
        EXPECT_EQ(bar->fillSkin()->width(), width);
    }
}

TEST_F(Controls, TheNavigatorRebuildsScreensAndSurvivesAPopDuringASlide) {
    using Navigator = StackScreenNavigator;
    struct BackScreen : Screen {
        void initialize() override {
            backButtonHandler = [this] { dispatch(Event::COMPLETE); };
        }
    };
    std::vector<std::string> built;
    const auto navigator = stage.add<Navigator>();
    navigator->fillStage();
    for (const std::string id : {"home", "inbox"}) {
        // The id is copied because the factory is called long after the loop variable is gone.
        const auto factory = [&built, id] {
            built.push_back(id);
            return make<BackScreen>();
        };
        // The last entry names the event that pops the screen, here the one that its back button
        // dispatches.
        navigator->addScreen(id, {factory, Navigator::Transition::CoverAndReveal, "complete"});
    }
    navigator->setRootScreenId("home");
    advance(25ms);
    // Counted with the root screen alone, so that the same number at the end shows that no screen
    // was left behind.
    const int objects = DisplayObject::liveCount();

    navigator->pushScreen("inbox");
    advance(100ms);
    // An x above 0 proves that the slide is still under way when the keys are pressed.
    EXPECT_GT(navigator->activeScreen()->x(), 0);
    stage.pressKey({Key::Back});
    stage.pressKey({Key::Back});
    advance(1s);
    // The root screen is built anew on the way back, and just once despite the two presses.
    EXPECT_THAT(built, ElementsAre("home", "inbox", "home"));
    EXPECT_EQ(navigator->activeScreen()->boundsOnStage(), stage.localBounds());
    EXPECT_TRUE(navigator->activeScreen()->isTouchable());
    EXPECT_EQ(DisplayObject::liveCount(), objects);
}

} // namespace
} // namespace platform
