/*
 * Drives scroll containers with simulated touches, wheel steps and time, and checks where the
 * content comes to rest and which events were raised. The fixture builds a column over one tall
 * button, or a pager of three such columns. Drags go in even steps, one a frame, and the first
 * step is spent on recognising the drag, so the expected positions are one step short of the
 * finger's way. Time has to be advanced before a fling, a snap or a fade shows its result.
 */
#include "platform/ScrollTest.h"
#include "platform/display/DrawList.h"
#include "platform/display/Quad.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Drawers.h"
#include "platform/toolkit/LinearLayout.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/SimpleScrollBar.h"

namespace platform {
namespace {

class ScrollerTest : public tests::ScrollTest {
protected:
    /// 1000 square, over one button of that height.
    Ref<ScrollContainer> column(double contentHeight) {
        // Each call replaces the button member, so after pages() it is the button of the last
        // column.
        auto scroller = stage.add<ScrollContainer>();
        scroller->setSize(1000, 1000);
        button = scroller->add<Button>(Anchor{.top = 0, .left = 0, .right = 0, .height = contentHeight});
        return scroller;
    }

    /// Three pages, each of them a tall column.
    Ref<ScrollContainer> pages(bool followsReading = false) {
        auto pager = stage.add<ScrollContainer>();
        pager->setSize(1000, 1000);
        pager->setLayout<HorizontalLayout>({.followsReading = followsReading});
        pager->setSnapToPages(true);
        for (auto& page : columns)
            pager->addChild(page = column(5000));
        return pager;
    }

    // The reading direction is shared beyond the fixture and has to be put back even when a test
    // fails halfway.
    ~ScrollerTest() override { setRightToLeft(false); }

    Ref<Button> button;
    Ref<ScrollContainer> columns[3];
};

TEST_F(ScrollerTest, ADragMovesTheContentAndIsNoTap) {
    const auto scroller = column(5000);
    const int& triggered = count(*button, Event::TRIGGERED);

    // Steps of 1, 10 in all, stay too short for a drag, so letting go is still a tap.
    dragBy({500, 500}, {0, -10});
    letGo();
    EXPECT_EQ(triggered, 1);

    dragBy({500, 900}, {0, -400});
    holdAndLetGo();
    advance(1s);
    EXPECT_EQ(triggered, 1);
    // Ten steps of 40 less the first: 360.
    EXPECT_EQ(button->boundsOnStage().y, -360) << "it follows from where the drag was recognised";
    EXPECT_FALSE(scroller->isScrolling());
    // The button reaches far below the scroller's edge at 1000, but the hit there is the stage
    // itself, which has no parent.
    EXPECT_FALSE(stage.hitTest({500, 1100})->parent()) << "what is clipped takes no touches";

    scroller->setScrollEnabled(false);
    dragBy({500, 900}, {0, -400});
    EXPECT_EQ(scroller->scrollPosition(), 360);
}

TEST_F(ScrollerTest, AFlingGoesOnForItsTimeAndATouchCatchesIt) {
    const auto scroller = column(50'000);
    // The fling must end between 0.95 s and 1.05 s, whatever its speed. The drag alone gives 720,
    // so a position beyond 1500 proves that the fling carried on.
    scroller->setFlingTime(1s);
    const int& completed = count(*scroller, Scroller::SCROLL_COMPLETE);
    const int& triggered = count(*button, Event::TRIGGERED);

    dragBy({500, 900}, {0, -800});
    letGo();
    advance(0.95s);
    EXPECT_EQ(completed, 0);
    advance(0.1s);
    EXPECT_EQ(completed, 1);
    EXPECT_GT(scroller->scrollPosition(), 1500);

    dragBy({500, 900}, {0, -800});
    letGo();
    advance(0.1s);
    const double caughtAt = scroller->scrollPosition();
    // Lands on the button while the content moves: it stops the fling and must not trigger
    // anything.
    tap({500, 500});
    advance(1s);
    EXPECT_EQ(scroller->scrollPosition(), caughtAt);
    EXPECT_EQ(triggered, 0);
}

TEST_F(ScrollerTest, TheEndsGiveAndSpringBack) {
    const auto scroller = column(1500);
    scroller->setElasticity(0.25);
    dragBy({500, 100}, {0, 500});
    // Past the end the content follows only a quarter of the finger's way: 500 less the first step
    // of 50, times 0.25, is 112.5.
    EXPECT_DOUBLE_EQ(scroller->scrollPosition(), -450 * 0.25);
    letGo();
    advance(1s);
    EXPECT_EQ(scroller->scrollPosition(), 0);

    double furthest = 0;
    scroller->on(Event::SCROLL, &stage, [&] { furthest = std::max(furthest, scroller->scrollPosition()); });
    // Steps of 100 reach 300 by the drag itself. The fling then overshoots the end at 1500 - 1000
    // = 500 before it settles there, and the handler records how far it got.
    dragBy({500, 900}, {0, -400}, 4);
    letGo();
    advance(2s);
    EXPECT_GT(furthest, 505);
    EXPECT_EQ(scroller->scrollPosition(), 500);
    EXPECT_FALSE(scroller->isScrolling());
}

TEST_F(ScrollerTest, ARequestCompletesOnTimeEvenWhenNothingCanMove) {
    // With 300 the content is shorter than the view and cannot move at all; with 2000 the target
    // of 2900 is limited to 1000. Start and completion must come once each, and on time, in both
    // cases.
    for (const double contentHeight : {300.0, 2000.0}) {
        const auto scroller = column(contentHeight);
        stage.validate();
        const int& started = count(*scroller, Scroller::SCROLL_START);
        const int& completed = count(*scroller, Scroller::SCROLL_COMPLETE);
        scroller->scrollToPosition(2900, 0.5s);
        advance(0.45s);
        EXPECT_EQ(std::pair(started, completed), std::pair(1, 0));
        advance(0.1s);
        EXPECT_EQ(std::pair(started, completed), std::pair(1, 1));
        EXPECT_EQ(scroller->scrollPosition(), std::max(0.0, contentHeight - 1000));
    }
}

TEST_F(ScrollerTest, ThePositionFollowsShrinkingContentAndThenNothingIsRedrawn) {
    const auto scroller = column(5000);
    scroller->scrollToEnd();
    stage.validate();
    EXPECT_EQ(scroller->scrollPosition(), 4000);

    // The content now ends at 200 + 1000 = 1200, so the furthest position drops from 4000 to 200.
    button->setAnchor({.top = 200, .height = 1000});
    stage.validate();
    EXPECT_EQ(scroller->scrollPosition(), 200);

    DrawList picture;
    // Recording brings the picture up to date; the flag would come back only if something still
    // changed while at rest.
    stage.record(picture);
    advance(0.1s);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST_F(ScrollerTest, PagesSnapByDistanceOrBySpeedInEitherReadingDirection) {
    const struct {
        double way;
        bool flung;
        // The page expected after each swipe, counted on from the one before. A slow 300 is less
        // than half a page and falls back, a slow 700 turns it, and a fling turns it at 300. The
        // fourth swipe is already at the last page and stays.
        int page;
    } swipes[] = {{300, false, 0}, {700, false, 1}, {300, true, 2}, {300, true, 2}, {-300, true, 1}};

    for (const bool mirrored : {false, true}) {
        setRightToLeft(mirrored);
        const auto pager = pages(true);
        for (const auto& [way, flung, page] : swipes) {
            // Forward means to the left, or to the right when mirrored. Starting at 500 - dx / 2
            // centres the swipe, so 700 runs between 150 and 850 and stays in the view.
            const double dx = mirrored ? way : -way;
            dragBy({500 - dx / 2, 500}, {dx, 0});
            flung ? letGo() : holdAndLetGo();
            advance(1s);
            EXPECT_EQ(pager->pageIndex(), page);
            EXPECT_EQ(columns[page]->boundsOnStage().x, 0);
        }
        pager->dispose();
    }
}

TEST_F(ScrollerTest, NestedScrollersShareTheFingerAndTheWheelByDirection) {
    const auto pager = pages();
    dragBy({900, 900}, {-100, -400});
    // Far to the left now, but the finger already belongs to the column that took the first,
    // mostly vertical steps, so the pager must not move.
    touch(TouchPhase::Moved, {100, 500});
    holdAndLetGo();
    advance(1s);
    EXPECT_EQ(pager->scrollPosition(), 0);
    EXPECT_EQ(columns[0]->scrollPosition(), 360);

    // Mostly horizontal from the first step on, so the pager takes it and the column stays at 360.
    dragBy({900, 900}, {-700, -200});
    holdAndLetGo();
    advance(1s);
    EXPECT_EQ(pager->pageIndex(), 1);
    EXPECT_EQ(columns[0]->scrollPosition(), 360);

    // Goes to the column under the pointer, while the horizontal step further down goes to the
    // pager and turns one page.
    stage.wheel({500, 500}, {0, 1});
    stage.wheel({500, 500}, {0, 1});
    advance(1s);
    EXPECT_EQ(columns[1]->scrollPosition(), 400);
    EXPECT_EQ(pager->pageIndex(), 1);
    stage.wheel({500, 500}, {1, 0});
    advance(1s);
    EXPECT_EQ(pager->scrollPosition(), 2000);
}

TEST_F(ScrollerTest, TheBarShowsWhatIsInViewAndFadesAtRest) {
    const auto bar = make<SimpleScrollBar>();
    const auto scroller = column(4000);
    // Hands out the one bar made above, so the test can look at it.
    scroller->setScrollBarFactory([&] { return bar; });
    dragBy({500, 900}, {0, -500});
    advance(50ms);
    const Rect thumb = bar->children().at(0)->boundsOnStage();
    // The view shows 1000 of 4000, a quarter: the thumb is 250 long and moves a quarter of the
    // scrolled 450, to 112.5.
    EXPECT_DOUBLE_EQ(thumb.y, 450 / 4.0);
    EXPECT_DOUBLE_EQ(thumb.height, 250);
    holdAndLetGo();
    advance(1s);
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(ScrollerTest, DrawersFillTheStageAndATapBesideADrawerClosesIt) {
    const auto drawers = stage.add<Drawers>();
    const auto drawer = make<Button>();
    drawer->setWidth(300);
    drawers->setContent(make<Button>());
    drawers->setDrawer(Drawers::Edge::Right, drawer);
    drawers->setOverlaySkin([] { return make<Quad>(10, 10); });
    const int& triggered = count(*drawers->content(), Event::TRIGGERED);

    drawers->setOpenDrawer(Drawers::Edge::Right);
    // Changes the view while the drawer is open; it must follow to x 1080 - 300 = 780 and the full
    // height of 1500.
    stage.setViewSize(1080, 1500);
    tap({100, 100});
    EXPECT_EQ(drawer->boundsOnStage(), (Rect{780, 0, 300, 1500}));
    EXPECT_EQ(triggered, 0);
    // Falls where the drawer was. That it reaches the content proves that the first tap closed the
    // drawer, and that first tap itself was kept from the content.
    tap({1000, 1400});
    EXPECT_EQ(triggered, 1);
}

} // namespace
} // namespace platform
