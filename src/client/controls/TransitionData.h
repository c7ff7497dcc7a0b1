#pragma once

#include "client/models/Shared.h"

namespace client {

/// How a window opens or closes: from one alpha and box to another.
struct TransitionData {
    enum State { STATE_IN_NOT_STARTED, STATE_IN_STARTED, STATE_IN_COMPLETED, STATE_OUT_STARTED, STATE_OUT_COMPLETED };

    Seconds time = 0.2s;
    Seconds delay = 0s;
    double sourceAlpha = 0;
    double destinationAlpha = 1;
    Ease transition = Ease::Out;
    Rect sourceBound;
    Rect destinationBound;
    /// Areas into which the two boxes are moved if they stick out and can fit.
    std::optional<Rect> sourceConstrain;
    std::optional<Rect> destinationConstrain;

    /// The usual opening: into `box`, from four fifths of its height, with a bounce.
    static TransitionData growInto(const Rect& box);

    /// The boxes, inside their constraints.
    Rect source() const;
    Rect destination() const;
    /// The usual closing for this opening: back where it came from, fading out.
    TransitionData reversed() const;
};

/// A box of that size in the middle of the stage.
Rect centeredOnStage(double width, double height);

} // namespace client
