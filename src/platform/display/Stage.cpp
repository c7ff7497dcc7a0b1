/*
 * Runs the tree frame by frame: `advance` moves the animator on and then lets waiting objects
 * validate, and `record` paints the tree into a list with the native layer on top. Input goes from
 * a position through a hit test to an object. A touch keeps the chain of objects found when it
 * began, so its later phases do not depend on what lies under it by then.
 */
#include "platform/display/Stage.h"

#include "base/Trace.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

/// Layouts that keep invalidating each other go on in the next frame instead of hanging this one.
constexpr int MAX_VALIDATION_PASSES = 20;

Stage* currentStage = nullptr;

// A root counts as 0, its child as 1, its grandchild as 2.
int depthOf(const DisplayObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

void cancel(Touch touch, const std::vector<Weak<DisplayObject>>& losers) {
    touch.phase = TouchPhase::Cancelled;
    for (const auto& candidate : losers) {
        TouchEvent event(touch);
        if (const auto loser = candidate.lock())
            loser->dispatchEvent(event);
    }
}

} // namespace

// Stages nest: each remembers the one that was current before it and the destructor puts that
// back, so they must end in the reverse of the order they began in.
Stage::Stage() : previous_(std::exchange(currentStage, this)) {
    stage_ = nativeLayer_->stage_ = this;
}

Stage::~Stage() {
    dispose();
    currentStage = previous_;
}

Stage& Stage::current() {
    if (!currentStage)
        throw std::logic_error("There is no stage");
    return *currentStage;
}

void Stage::setViewSize(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || (pixelWidth == viewWidth_ && pixelHeight == viewHeight_))
        return;
    viewWidth_ = pixelWidth;
    viewHeight_ = pixelHeight;
    invalidatePicture();
    dispatch(Event::RESIZE);
}

void Stage::setColor(Color color) {
    color_ = color;
    invalidatePicture();
}

void Stage::advance(double seconds) {
    animator_.advance(seconds);
    validate();
}

void Stage::requestValidation(DisplayObject& object) {
    toValidate_.push_back(base::ref(object));
}

void Stage::validate() {
    for (int pass = 0; pass < MAX_VALIDATION_PASSES && !toValidate_.empty(); ++pass) {
        std::vector<std::pair<int, Ref<DisplayObject>>> queue;
        // Taking the whole list at once leaves requests made during this pass for the next.
        for (const auto& waiting : std::exchange(toValidate_, {}))
            if (auto object = waiting.lock())
                queue.emplace_back(depthOf(*object), object);
        // Parents go before their children. An earlier entry may take a later one off the stage,
        // hence the check below.
        std::ranges::stable_sort(queue, {}, [](const auto& entry) { return entry.first; });
        for (const auto& entry : queue)
            if (entry.second->stage())
                base::guarded([&] { entry.second->validate(); });
    }
}

void Stage::record(DrawList& list) {
    list.width = viewWidth_;
    list.height = viewHeight_;
    list.background = color_;
    Painter painter(list, density());
    paint(painter);
    nativeLayer_->paint(painter);
    needsRedraw_ = false;
}

void Stage::touch(int id, TouchPhase phase, Point position, double time) {
    if (phase == TouchPhase::Began) {
        // A release can get lost, as when the window is minimised under a held button.
        if (const auto stale = touches_.extract(id))
            cancel(stale.mapped().touch, stale.mapped().targets);
        HeldTouch& held = touches_[id] = {{.id = id, .position = position, .start = position}};
        for (DisplayObject* object = hitTest(position); object; object = object->parent())
            held.targets.push_back(base::ref(*object));
    }
    const auto found = touches_.find(id);
    if (found == touches_.end())
        return;

    Touch& touch = found->second.touch;
    touch.phase = phase;
    touch.previous = std::exchange(touch.position, position);
    touch.time = time;
    TouchEvent event(touch);
    // A handler may capture this touch or begin another, so the targets are copied and an ended
    // touch is erased before the event goes out. Only the innermost target still alive and on the
    // stage gets it.
    const auto targets = found->second.targets;
    if (phase == TouchPhase::Ended)
        touches_.erase(found);
    for (const auto& candidate : targets)
        if (const auto target = candidate.lock(); target && target->stage())
            return target->dispatchEvent(event);
}

void Stage::captureTouch(int id, const DisplayObject& captor) {
    const auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    auto& [touch, targets] = found->second;
    // Targets run from the innermost outwards. If a list captures from button, list, stage, the
    // button is cancelled and list, stage remain.
    const auto captorAt = std::ranges::find(targets, &captor, [](const auto& target) { return target.lock().get(); });
    if (captorAt == targets.end())
        return;
    const std::vector losers(targets.begin(), captorAt);
    targets.erase(targets.begin(), captorAt);
    cancel(touch, losers);
}

void Stage::wheel(Point position, Point notches) {
    WheelEvent event(notches);
    if (DisplayObject* target = hitTest(position))
        target->dispatchEvent(event);
}

void Stage::pressKey(KeyEvent::Press press) {
    // Each round gets a fresh event, and the first one handled ends the key press.
    for (const std::string_view round : {KeyEvent::KEY_FOR_FOCUS, KeyEvent::KEY_DOWN, KeyEvent::KEY_UNHANDLED}) {
        KeyEvent event(round, press);
        dispatchEvent(event);
        if (event.handled)
            return;
    }
}

void Stage::typeText(std::string text) {
    TextEvent event(TextEvent::TEXT_INPUT, std::move(text));
    dispatchEvent(event);
}

void Stage::composeText(std::string text) {
    TextEvent event(TextEvent::TEXT_EDITING, std::move(text));
    dispatchEvent(event);
}

// Children that stick out of the stage cannot be hit beyond its bounds. Inside them, a point that
// meets nothing else counts as the stage itself.
DisplayObject* Stage::hitTestContent(Point point) {
    if (!localBounds().contains(point))
        return nullptr;
    DisplayObject* hit = Sprite::hitTestContent(point);
    return hit ? hit : this;
}

// The native layer is painted apart from the children, so its own are disposed here by name.
void Stage::onDispose() {
    nativeLayer_->disposeChildren();
    Sprite::onDispose();
}

} // namespace platform
