/*
 * Lays out and scrolls the content of a viewport that is itself a child of the scroller, while a
 * `ScrollAxis` decides the position. A scroll request sets the axis going and starts a frame
 * callback; each frame advances the axis, validates the layout, lets the axis settle and shows the
 * position. Layout gives the content's length back to the axis, and is repeated when that moves
 * the position, because other rows may then be in view. `showPosition` moves the viewport and
 * sends the events for scrolling and for its end.
 */
#include "platform/toolkit/Scroller.h"

#include "platform/toolkit/LinearLayout.h"
#include "platform/toolkit/SimpleScrollBar.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// Rows are measured as they come into view, which moves the place that a jump aims at; it soon stands still.
constexpr int MAX_LAYOUT_PASSES = 64;

} // namespace

/// Leaves its layout to the scroller.
class Scroller::Viewport final : public Control {
public:
    explicit Viewport(Scroller& scroller) : scroller_(scroller) {}

private:
    void draw() override {
        if (isCreated())
            onChildrenChanged();
    }
    void onChildrenChanged() override {
        // Changes count only while the viewport sits in the scroller, and not during a layout
        // pass, which would otherwise keep asking for the next one.
        if (parent() == &scroller_ && !scroller_.layingOut_)
            scroller_.invalidate();
    }
    void onChildResized(DisplayObject&) override { onChildrenChanged(); }

    Scroller& scroller_;
};

/// While it lives, changes of the content are the scroller's own doing and ask for no further layout.
class Scroller::LayoutPass {
public:
    explicit LayoutPass(Scroller& scroller) : flag_(scroller.layingOut_) { flag_ = true; }
    ~LayoutPass() { flag_ = false; }

private:
    bool& flag_;
};

Scroller::Scroller() : viewport_(make<Viewport>(*this)) {
    Sprite::addChildAt(viewport_, 0);
    setClipContent(true);
    listenToInput();
}

bool Scroller::isHorizontal() const {
    return dynamic_cast<const HorizontalLayout*>(&layout()) != nullptr;
}

bool Scroller::isMirrored() const {
    const auto* line = dynamic_cast<const HorizontalLayout*>(&layout());
    return line && line->options.followsReading && isRightToLeft();
}

void Scroller::scrollToPosition(double position, Seconds duration) {
    scrollTo([position] { return position; }, duration);
}

void Scroller::scrollToPage(int page, Seconds duration) {
    scrollTo([this, page] { return page * viewLength(); }, duration);
}

void Scroller::scrollToEnd(Seconds duration) {
    scrollTo([this] { return axis_.max(); }, duration);
}

void Scroller::scrollTo(ScrollAxis::Target target, Seconds duration) {
    touchId_.reset();
    // A jump that still waits for its layout is where this motion sets out from.
    axis_.settle();
    // A duration of zero makes this a jump: its time is up at once, and the `settle` of the next
    // layout carries it to the target.
    axis_.animateTo(std::move(target), duration);
    invalidate();
    beginScrolling();
}

Size Scroller::measure() {
    const LayoutPass pass(*this);
    prepareContent();
    return layout().measure(Layout::itemsOf(*viewport_), isHorizontal() ? std::nullopt : explicitWidth(),
                            isHorizontal() ? explicitHeight() : std::nullopt);
}

double Scroller::arrangeContent() {
    const Layout::Items items = Layout::itemsOf(*viewport_);
    // The area grows only in the scrolling direction and is never smaller than the scroller:
    // content 900 high in a view of 300 returns 900, for a range of 600.
    Size area = size();
    if (isHorizontal())
        area.width = std::max(area.width, layout().measure(items, std::nullopt, area.height).width);
    else
        area.height = std::max(area.height, layout().measure(items, area.width, std::nullopt).height);
    layout().arrange(items, area);
    return isHorizontal() ? area.width : area.height;
}

void Scroller::arrangeChildren() {
    for (int passes = 0; passes < MAX_LAYOUT_PASSES && !isDisposed(); ++passes) {
        const LayoutPass pass(*this);
        prepareContent();
        const double length = arrangeContent();
        // Read after arranging, since measuring rows can shift the position. Another pass is
        // needed only if the new range or `settle` moves it from here.
        const double arrangedFor = axis_.position();
        axis_.setRange(viewLength(), length);
        const bool jumped = axis_.settle();
        if (!jumped && axis_.position() == arrangedFor)
            break;
    }
    showPosition();
}

DisplayObject* Scroller::hitTestContent(Point point) {
    DisplayObject* hit = LayoutGroup::hitTestContent(point);
    return hit ? hit : DisplayObject::hitTestContent(point);
}

void Scroller::beginScrolling() {
    if (std::exchange(scrolling_, true))
        return;
    frames_ = everyFrame([this](double seconds) { advance(Seconds(seconds)); });
    dispatch(SCROLL_START);
}

void Scroller::advance(Seconds elapsed) {
    if (!isCreated())
        return;
    axis_.advance(elapsed);
    // A new position may bring other rows into view, and the validation below builds them before
    // the position is shown.
    if (recycles() && axis_.position() != reported_.first)
        invalidate();
    validate();
    // Comes after the validation, which may have moved the end of the motion.
    if (axis_.settle())
        invalidate();
    showPosition();
}

void Scroller::showPosition() {
    // A mirrored scroller at position 0 shows the right end of its content: with a maximum of 600,
    // the viewport goes to -600.
    const double offset = isMirrored() ? axis_.position() - axis_.max() : -axis_.position();
    viewport_->setPosition(isHorizontal() ? Point{offset, 0} : Point{0, offset});

    const std::pair shown{axis_.position(), axis_.max()};
    // The new pair is stored before the event goes out, so that a listener that leads back here
    // does not report the same position again.
    if (std::exchange(reported_, shown) != shown) {
        showScrollBar();
        dispatch(Event::SCROLL);
    }
    // Asked after the event, since a listener may have set off another motion.
    if (scrolling_ && !axis_.isMoving()) {
        scrolling_ = false;
        frames_.cancel();
        if (scrollBar_)
            scrollBar_->fadeOut();
        dispatch(SCROLL_COMPLETE);
    }
}

void Scroller::showScrollBar() {
    if (!axis_.isMoving() || axis_.max() <= 0 || !scrollBarVisible_ || !scrollBarFactory_.get())
        return;
    if (!scrollBar_) {
        scrollBar_ = scrollBarFactory_.get()();
        scrollBar_->setHorizontal(isHorizontal());
        // Goes past overrides of `addChildAt`: that of `ScrollContainer` would put the bar into
        // the scrolling content.
        Sprite::addChildAt(scrollBar_, numChildren());
    }
    const double length = axis_.max() + viewLength();
    const double start = isMirrored() ? axis_.max() - axis_.position() : axis_.position();
    // With a maximum of 600 and a view of 400, position 300 shows the bar from 0.3 to 0.7.
    scrollBar_->show(size(), start / length, (start + viewLength()) / length);
}

void Scroller::onChildResized(DisplayObject& child) {
    if (&child != scrollBar_.get())
        LayoutGroup::onChildResized(child);
}

} // namespace platform
