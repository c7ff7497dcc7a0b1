#pragma once

#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ScrollAxis.h"
#include "platform/toolkit/Theme.h"

namespace platform {

class SimpleScrollBar;
class TouchEvent;
class WheelEvent;

/// A window onto content that may be longer than it; the base of `ScrollContainer` and `List`.
///
/// It scrolls along its layout: sideways with a `HorizontalLayout`, and up and down with any other. Position 0 shows
/// the first item. Of nested scrollers, the innermost one that can go the finger's way takes the drag.
///
/// Every drag and every request sends "scrollStart" and in the end "scrollComplete", even when nothing can move.
/// "scroll" is sent, at most once a frame, after the position or its maximum has changed.
class Scroller : public LayoutGroup {
public:
    static constexpr std::string_view SCROLL_START = "scrollStart";
    static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";

    using ScrollBarFactory = std::function<Ref<SimpleScrollBar>()>;

    /// Lies outside 0 to `maxScrollPosition` while an elastic end is stretched.
    double scrollPosition() const { return axis_.position(); }
    double maxScrollPosition() const { return axis_.max(); }
    int pageIndex() const { return axis_.pageIndex(); }
    bool isScrolling() const { return scrolling_; }
    bool isHorizontal() const;

    /// Without a duration these jump at the next layout. They may be asked for before the content is there.
    void scrollToPosition(double position, Seconds duration = {});
    void scrollToPage(int page, Seconds duration = {});
    void scrollToEnd(Seconds duration = {});

    /// Whether the player can scroll, by finger or by wheel. The requests above work regardless.
    void setScrollEnabled(bool enabled);
    void setSnapToPages(bool snap) { feel_.snapToPages = snap; }
    void setElasticity(double elasticity) { feel_.elasticity = elasticity; }
    /// Makes every fling last this long.
    void setFlingTime(Seconds time) { feel_.flingTime = time; }

    /// The bar shows while the content moves, provided that the theme has given a factory.
    void setScrollBarVisible(bool visible) { scrollBarVisible_ = visible; }
    void setScrollBarFactory(ScrollBarFactory factory) { scrollBarFactory_.set(std::move(factory)); }

protected:
    Scroller();

    /// The parent of the content.
    Sprite& viewport() const { return *viewport_; }
    /// Whether the content runs from the right.
    bool isMirrored() const;
    double viewLength() const { return isHorizontal() ? width() : height(); }
    void scrollTo(ScrollAxis::Target target, Seconds duration);
    /// Follows content that has moved, so that the player sees no jump.
    void shiftScrollPosition(double distance) { axis_.shift(distance); }

    /// Whether the content must be laid out again for each new position.
    virtual bool recycles() const { return false; }
    /// Brings the viewport's children up to date before they are measured or placed.
    virtual void prepareContent() {}
    /// Places the viewport's children, and returns the content's length, which is at least the view's.
    virtual double arrangeContent();

    Size measure() override;
    void arrangeChildren() override;
    DisplayObject* hitTestContent(Point point) override;
    void onRemovedFromStage() override;
    void onChildResized(DisplayObject& child) override;

private:
    class Viewport;
    class LayoutPass;

    bool acceptsInput() const { return scrollEnabled_ && isEnabled() && axis_.max() > 0; }
    Point alongAndAcross(Point onStage) const;
    bool isDraggedFurtherIn(const TouchEvent& event) const;
    void listenToInput();
    void touchHandler(const TouchEvent& event);
    void wheelHandler(WheelEvent& event);
    void grab(const TouchEvent& event);
    void letGo();

    void beginScrolling();
    void advance(Seconds elapsed);
    void showPosition();
    void showScrollBar();

    ScrollFeel feel_;
    ScrollAxis axis_{feel_};
    Ref<Sprite> viewport_;
    Handle frames_;
    /// The position and the maximum of the last "scroll".
    std::pair<double, double> reported_;
    std::optional<int> touchId_;
    Styled<ScrollBarFactory> scrollBarFactory_;
    Ref<SimpleScrollBar> scrollBar_;
    bool scrollBarVisible_ = true;
    bool scrollEnabled_ = true;
    bool scrolling_ = false;
    bool layingOut_ = false;
};

} // namespace platform
