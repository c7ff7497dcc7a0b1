/*
 * Exercises listeners, disposal and timers on a clock that stands still until a test moves it.
 * Handlers leave their mark in the widget's counter or in a log, and the tests compare the total
 * or the order. Time passes through advance(), which moves the clock first and then runs what has
 * come due.
 */
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "base/Trace.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

struct CountEvent : Event {
    using Event::Event;
    int count = 7;
};

struct Widget : EventDispatcher {
    void source_changeHandler() { ++heard; }
    void source_countHandler(const CountEvent& event) { heard += event.count; }
    int heard = 0;
};

struct Lifetimes : testing::Test {
    void advance(Seconds span) {
        clock.advance(span);
        scheduler.runDue();
    }

    ManualClock clock;
    Scheduler scheduler{clock};
    // Members are destroyed in reverse order, so the widget goes before the scope, the scheduler
    // and the clock.
    Scheduler::Scope scope{scheduler};
    EventDispatcher source;
    Ref<Widget> widget = make<Widget>();
};

TEST_F(Lifetimes, AHandlerAddedTwiceIsCalledOnceAndCanBeRemoved) {
    for (int i = 0; i < 2; ++i)
        source.on(Event::CHANGE, widget.get(), &Widget::source_changeHandler);
    source.on(Event::CHANGE, widget.get(), &Widget::source_countHandler);
    CountEvent event(Event::CHANGE);
    source.dispatchEvent(event);
    // The listener added twice adds 1 and the counting one adds 7. Once that one is removed, the
    // next dispatch adds only 1.
    EXPECT_EQ(widget->heard, 8);

    source.off(Event::CHANGE, widget.get(), &Widget::source_countHandler);
    source.dispatchEvent(event);
    EXPECT_EQ(widget->heard, 9);
}

TEST_F(Lifetimes, DisposalEndsListenersAndTimersAndFreesWhatTheyHold) {
    const int before = Task::activeCount();
    source.on(Event::CHANGE, widget.get(), [held = widget] { ++held->heard; });
    widget->every(10ms, [held = widget] { ++held->heard; });
    widget->dispose();
    widget->dispose();
    widget->after(0s, [held = widget] { ++held->heard; });

    source.dispatch(Event::CHANGE);
    advance(1s);
    EXPECT_EQ(widget->heard, 0);
    // Each closure holds a reference to the widget, so a count of 1 proves that they were
    // destroyed and not merely silenced.
    EXPECT_EQ(widget.use_count(), 1);
    EXPECT_EQ(Task::activeCount(), before);
}

TEST_F(Lifetimes, AHandlerMayDisposeAndDropTheObjectThatCalledIt) {
    Widget* raw = widget.get();
    bool laterCalled = false;
    raw->on(Event::CLOSE, raw, [&, text = std::string(100, 'x')] {
        raw->dispose();
        widget.reset();
        // The last outside reference is gone, yet the running handler still reads its object and
        // its own captures: 0 heard plus 100 characters.
        EXPECT_EQ(raw->heard + text.size(), 100u);
    });
    raw->on(Event::CLOSE, &source, [&] { laterCalled = true; });
    raw->dispatch(Event::CLOSE);
    EXPECT_FALSE(laterCalled);
}

TEST_F(Lifetimes, DispatchWalksASnapshotAndSurvivesAThrowingHandler) {
    std::vector<std::string> log;
    const auto previous = setUncaughtErrorHandler([&](auto error) { log.push_back(describe(error)); });
    source.once(Event::CHANGE, &source, [&] {
        source.on(Event::CHANGE, &source, [&] { log.push_back("added"); });
        throw std::runtime_error("thrown");
    });
    source.on(Event::CHANGE, &source, [&](Event& event) { log.push_back(event.data<std::string>()); });
    // The throw is logged and the next listener still runs, while the one added midway waits for
    // the second dispatch.
    source.dispatch(Event::CHANGE, std::string("first"));
    source.dispatch(Event::CHANGE, std::string("second"));
    setUncaughtErrorHandler(previous);
    EXPECT_THAT(log, ElementsAre("thrown", "first", "second", "added"));
}

TEST_F(Lifetimes, TimersFireInOrderAndSkipTheBeatsOfAStall) {
    std::string log;
    widget->after(30ms, [&] { log += 'b'; });
    widget->after(30ms, [&] { log += 'c'; });
    widget->after(20ms, [&] { log += 'x'; }).cancel();
    widget->every(25ms, [&] { log += 'a'; });
    EXPECT_EQ(scheduler.nextDue(), 25);
    advance(30ms);
    advance(20ms);
    // The step to 1050 passes 40 beats, from 75 on, but logs a single "a".
    advance(1s);
    EXPECT_EQ(log, "abcaa");
    EXPECT_EQ(scheduler.nextDue(), 1075);
}

} // namespace
} // namespace base
