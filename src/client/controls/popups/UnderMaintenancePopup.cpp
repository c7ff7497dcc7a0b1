/*
 * Rebuilds the confirm popup into a countdown, with the decline button, labelled as accept, as its
 * only button. A timer rewrites the message each second and closes the popup at zero. The button
 * and the countdown both end in `close`, where the game may be ended.
 */
#include "client/controls/popups/UnderMaintenancePopup.h"

#include "platform/runtime/Application.h"

namespace client {
namespace {

std::string messageFor(int seconds) {
    // With spaces between them, right-to-left text would put the seconds first.
    return loc("popup_under_maintenance", {StrUtils::uintToTime(seconds, ":")});
}

} // namespace

// A negative wait counts as 0; the popup still opens then, and the first tick closes it.
UnderMaintenancePopup::UnderMaintenancePopup(int waitTime, bool forceClose)
    : ConfirmPopup(messageFor(std::max(0, waitTime)), {}, loc("popup_accept_label")), waitTime_(std::max(0, waitTime)),
      forceClose_(forceClose) {
    closeOnOverlay = false;
}

void UnderMaintenancePopup::close(bool dispose) {
    const auto alive = keepAlive();
    // Stopped first, so that no tick closes the popup again while it is closing.
    timer_.cancel();
    ConfirmPopup::close(dispose);
    if (forceClose_)
        Application::current().exit();
}

void UnderMaintenancePopup::initialize() {
    ConfirmPopup::initialize();
    // The closing made from the default opening still shrinks into the default box.
    transitionIn->setDestinationBound(
        Rect{0.15 * stageWidth(), 0.25 * stageHeight(), 0.7 * stageWidth(), 0.3 * stageHeight()});

    addChild(messageDisplay_);
    messageDisplay_->setAnchor({.bottom = 6 * padding_, .left = padding_, .right = padding_});
    acceptButton_->dispose();
    add<ImageLoader>(getTexture("improve-11"), Anchor{.top = padding_, .centerX = 0, .width = 160, .height = 160});
    timer_ = every(1s, [this] { tick(); });
    // The base class has already started an opening into the default box, so the new box needs a
    // fresh start.
    rejustLayoutByTransitionData();
}

void UnderMaintenancePopup::tick() {
    // Starting from 2, the first tick shows 1 and the second shows 0 and closes.
    waitTime_ = std::max(0, waitTime_ - 1);
    messageDisplay_->setText(messageFor(waitTime_));
    if (waitTime_ == 0)
        close();
}

} // namespace client
