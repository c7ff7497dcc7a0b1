#include "client/controls/overlays/tutorial/TutorialOverlay.h"

#include "platform/display/Stage.h"

namespace client {

void TutorialOverlay::close(bool dispose) {
    if (isClosing())
        return;
    const auto alive = keepAlive();
    endShow();
    BaseOverlay::close(dispose);
    if (parent() && transitionOut)
        startClosing(dispose);
}

void TutorialOverlay::initialize() {
    BaseOverlay::initialize();
    fillStage();
    overlay_->setTouchable(false);
    if (!transitionIn)
        transitionIn = {.time = 0.1s, .delay = task_.startAfter};
    if (!transitionOut)
        transitionOut = {.time = 0.1s, .sourceAlpha = 1, .destinationAlpha = 0};
    startOpening();
}

void TutorialOverlay::onAddedToStage() {
    BaseOverlay::onAddedToStage();
    // The stage owns the timer: it must take touches again even if the overlay is long gone.
    Stage* locked = stage();
    locked->setTouchable(false);
    locked->after(task_.skipableAfter, [locked] { locked->setTouchable(true); });
}

} // namespace client
