/*
 * Tests the display tree on a stage with a hand-driven clock: bounds and hits, touches and keys,
 * tweens, movie clips, and timers without frames. Events are written to a log as short words, so
 * one comparison checks both their order and their number. Two counts of living objects and tasks
 * show whether a disposed window has left anything behind.
 */
#include "platform/StageTest.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"

#include <numbers>

namespace platform {
namespace {

using testing::ElementsAre;

class DisplayList : public tests::StageTest {
protected:
    /// Logs the touches that reach `object`, as its name and the phase's first letter.
    void watch(DisplayObject& object, const std::string& name) {
        object.on(TouchEvent::TOUCH, &object, [this, name](const TouchEvent& event) {
            // The phase's value is the index into these letters, so they have to keep the order of
            // the enum.
            log.push_back(name + " " + "bmec"[static_cast<int>(event.touch.phase)]);
        });
    }

    std::vector<std::string> log;
};

TEST_F(DisplayList, BoundsAndHitsFollowPivotRotationAndMirroring) {
    const auto arm = stage.add<Sprite>();
    arm->setPosition(500, 500);
    arm->setRotation(std::numbers::pi / 2);
    const auto quad = arm->add<Quad>(100, 20);
    quad->setPivot(0, 10);
    quad->setScaleX(-2);

    // With its pivot and the scale of -2 the quad covers -200 to 0 by -10 to 10 in the arm. The
    // quarter turn makes x into y, which gives 490 to 510 across and 300 to 500 down on the stage.
    const Rect box = quad->boundsOnStage();
    EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}),
                testing::Pointwise(testing::DoubleNear(1e-9), {490, 300, 20, 200}));
    EXPECT_EQ(stage.hitTest({500, 320}), quad.get());
    EXPECT_EQ(stage.hitTest({500, 520}), &stage);

    // The clip turns with the arm and leaves 400 to 600 of the stage's height, so a point at 320
    // is cut off although the quad reaches it.
    arm->setClip(Rect{-100, -100, 200, 200});
    EXPECT_EQ(stage.hitTest({500, 320}), &stage);
    // A scale of 0 cannot be inverted to bring the point into the quad, which then has to count as
    // missed.
    quad->setScale(0);
    EXPECT_EQ(stage.hitTest({500, 500}), &stage);
}

TEST_F(DisplayList, ATouchStaysWithItsTargetUntilThatLeavesOrAnAncestorCapturesIt) {
    const auto list = stage.add<Sprite>();
    const auto row = list->add<Sprite>();
    const auto icon = row->add<Quad>(100, 100);
    watch(*list, "list");
    watch(*row, "row");

    touch(TouchPhase::Began, {50, 50});
    // The touch outlives its target: the row and the list still get the move, even far outside
    // their bounds.
    icon->dispose();
    touch(TouchPhase::Moved, {900, 900});
    // The row is told that its touch is cancelled, and from then on the list alone receives it.
    stage.captureTouch(0, *list);
    touch(TouchPhase::Ended, {900, 900});
    EXPECT_THAT(log, ElementsAre("row b", "list b", "row m", "list m", "row c", "list e"));

    log.clear();
    // Without a new quad there would be nothing to hit, and the empty log would prove nothing.
    row->add<Quad>(100, 100);
    stage.setTouchable(false);
    tap({50, 50});
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(DisplayList, AHandledKeyGoesNoFurther) {
    stage.on(KeyEvent::KEY_UNHANDLED, &stage, [&] { log.push_back("screen"); });
    // Handles the first key only, so the second goes on to the unhandled event.
    stage.once(KeyEvent::KEY_DOWN, &stage, [](KeyEvent& event) { event.handled = true; });
    stage.pressKey({Key::Back});
    EXPECT_THAT(log, testing::IsEmpty());
    stage.pressKey({Key::Back});
    EXPECT_THAT(log, ElementsAre("screen"));
}

TEST_F(DisplayList, AWindowDisposedByItsOwnTweenLeavesNothingBehind) {
    const int objects = DisplayObject::liveCount();
    const int tasks = base::Task::activeCount();
    {
        const auto window = stage.add<Sprite>();
        const auto child = window->add<Quad>(10, 10);
        child->on(Event::REMOVED_FROM_STAGE, child.get(), [&] { log.push_back("removed"); });
        // The child's callback holds its own parent, a circle that only disposal can break.
        child->everyFrame([window](double) {});
        // Owned by the stage and not by the child, so it must stop when the child is disposed. The
        // 11 s below go past its end to show that.
        stage.tween(*child, 10s).to(Prop::x, 100).onComplete([&] { log.push_back("late"); });
        // The tween disposes of its owner, and so of itself, in the middle of its own update.
        window->tween(*window, 1s).to(Prop::alpha, 0).onUpdate([window] { window->dispose(); });
    }
    advance(11s);
    EXPECT_THAT(log, ElementsAre("removed"));
    EXPECT_EQ(DisplayObject::liveCount(), objects);
    EXPECT_EQ(base::Task::activeCount(), tasks);
}

TEST_F(DisplayList, ATweenWaitsRepeatsAndReverses) {
    const auto quad = stage.add<Quad>(10, 10);
    quad->tween(*quad, 0.2s)
        .delay(0.1s)
        .to(Prop::x, 300)
        .repeat(2)
        .reverse()
        .onStart([&] { quad->setX(100); })
        .onRepeat([&] { log.push_back("repeat"); })
        .onComplete([&] { log.push_back("complete"); });
    // The tween reads its start value after onStart has set 100, not when it is made at 0. After
    // the delay it goes from 100 to 300 in 0.2 s and back in the second round, which is why there
    // is one repeat.
    for (const double expected : {0, 200, 300, 200, 100}) {
        advance(0.1s);
        EXPECT_NEAR(quad->x(), expected, 1e-6);
    }
    EXPECT_THAT(log, ElementsAre("repeat", "complete"));
    EXPECT_FALSE(quad->isTweening());
}

TEST(Easing, CurvesAreContinuousAndOnlyBackAndElasticOvershoot) {
    // The loop relies on OutElastic being the last kind, and the check for overshoot on all from
    // InBack onwards being the ones that leave 0 to 1.
    for (int kind = 0; kind <= static_cast<int>(Ease::OutElastic); ++kind) {
        bool overshoots = false;
        for (int step = 0; step < 1000; ++step) {
            const double value = eased(Ease(kind), step / 1000.0);
            // A step of a thousandth may move the value by 0.02 at most, so a jump where two
            // pieces of a curve meet is caught.
            EXPECT_NEAR(eased(Ease(kind), (step + 1) / 1000.0), value, 0.02) << kind;
            overshoots |= value < 0 || value > 1;
        }
        EXPECT_EQ(overshoots, Ease(kind) >= Ease::InBack) << kind;
    }
}

TEST_F(DisplayList, AClipCompletesOnceUnlessItLoops) {
    const auto clip = stage.add<MovieClip>(std::vector(4, Texture(Bitmap(1, 1))), 10);
    clip->on(Event::COMPLETE, clip.get(), [&] { log.push_back("complete"); });
    clip->play();
    // Four frames at 10 a second make a round of 0.4 s, so 0.9 s gives two completions and stands
    // 0.1 s into the third round, on frame 1.
    advance(0.9s);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(clip->currentFrame(), 1);
    // The round under way is played to its end, completes once more and stays on the last frame.
    clip->setLoop(false);
    advance(2s);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(DisplayList, WithoutFramesTimersGoOnAndTweensWait) {
    const auto quad = stage.add<Quad>(10, 10);
    quad->tween(*quad, 1s).to(Prop::x, 100);
    quad->after(2s, [&] { log.push_back("timer"); });
    application.setFrameRate(0);
    // With no frames to come, the timer is the next thing due, in milliseconds.
    EXPECT_EQ(application.nextDue(), 2000);
    advance(5s);
    EXPECT_THAT(log, ElementsAre("timer"));
    application.setFrameRate(Application::FRAME_RATE);
    advance(0.5s);
    // Half of the 1 s tween is done, so the 5 s without frames were not counted; otherwise it
    // would have ended at 100.
    EXPECT_NEAR(quad->x(), 50, 1e-6);
}

} // namespace
} // namespace platform
