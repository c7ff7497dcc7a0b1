/*
 * Polls the row's place on the stage after a commit and calls each of two hooks once, when the
 * vertical movement between polls falls below 500 and then below 100. Polls outside the list's box
 * are skipped.
 */
#include "client/controls/items/AbstractListItemRenderer.h"

#include "platform/toolkit/List.h"

#include <utility>

namespace client {

void AbstractListItemRenderer::commitData() {
    if (!ownerBounds_ && owner())
        ownerBounds_ = owner()->boundsOnStage();
    if (!deleyCommit)
        return;
    poll_.cancel();
    poll_ = every(SLOW_COMMIT_TIMEOUT, [this] { pollScrolling(); });
    slowedDown_ = false;
}

bool AbstractListItemRenderer::onScreen(const Rect& bounds) const {
    if (!ownerBounds_)
        return true;
    const Rect& view = *ownerBounds_;
    // Moved in by one unit, so that a row that merely touches the list's edge is not in view.
    return view.contains({bounds.x + 1, bounds.y + 1}) || view.contains({bounds.right() - 1, bounds.bottom() - 1});
}

void AbstractListItemRenderer::pollScrolling() {
    const Rect bounds = boundsOnStage();
    if (!onScreen(bounds))
        return;
    const std::optional<double> previous = std::exchange(previousY_, bounds.y);
    if (!previous)
        return;
    const double movement = std::abs(bounds.y - *previous);
    if (!slowedDown_ && movement < 500) {
        // Even a row at rest takes both steps, so the second hook comes at least one poll after
        // the first.
        slowedDown_ = true;
        commitBeforeStopScrolling();
    } else if (slowedDown_ && movement < 100) {
        poll_.cancel();
        commitAfterStopScrolling();
    }
}

} // namespace client
