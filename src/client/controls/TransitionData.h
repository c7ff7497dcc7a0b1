#pragma once

#include "client/models/Shared.h"

#include <memory>

namespace client {

/// A window's rectangle that two transitions may hold at once: the usual closing holds the very rectangles of its
/// opening, so a change of one's `y` moves both. A copy shares the rectangle; assigning a `Rect` makes a new one.
class SharedRect {
public:
    SharedRect() = default;
    SharedRect(const Rect& rect) : rect_(std::make_shared<Rect>(rect)) {}
    SharedRect(double x, double y, double width, double height) : SharedRect(Rect{x, y, width, height}) {}

    explicit operator bool() const { return rect_ != nullptr; }
    /// Only while there is a rectangle.
    Rect& operator*() const { return *rect_; }
    Rect* operator->() const { return rect_.get(); }
    /// The rectangle, or an empty one at the origin.
    Rect value() const { return rect_ ? *rect_ : Rect{}; }
    bool sharesWith(const SharedRect& other) const { return rect_ == other.rect_; }

private:
    std::shared_ptr<Rect> rect_;
};

/// How a window opens or closes: from one alpha and box to another.
struct TransitionData {
    enum State { STATE_IN_NOT_STARTED, STATE_IN_STARTED, STATE_IN_COMPLETED, STATE_OUT_STARTED, STATE_OUT_COMPLETED };

    Seconds time = 0.2s;
    Seconds delay = 0s;
    double sourceAlpha = 0;
    double destinationAlpha = 1;
    Ease transition = Ease::Out;
    /// Areas that the boxes are moved into, when they stick out and fit, as they are assigned by the setters below.
    std::optional<Rect> sourceConstrain;
    std::optional<Rect> destinationConstrain;
    /// Set here directly, a box is kept where it is put.
    SharedRect sourceBound;
    SharedRect destinationBound;

    /// Keep the very rectangle given, moved in place into its constraint when one is set: so set the constraint first.
    void setSourceBound(SharedRect bound);
    void setDestinationBound(SharedRect bound);

    /// The usual opening: into `box`, from four fifths of its height, with a bounce.
    static TransitionData growInto(const Rect& box);

    /// The usual closing for this opening: fading out, from its end box back to its start box, the same rectangles.
    TransitionData reversed() const;
};

/// A box of that size in the middle of the stage.
Rect centeredOnStage(double width, double height);

/// Moves `box` into `area` when it sticks out and is no wider nor higher than the area.
void clampInto(Rect& box, const Rect& area);

} // namespace client
