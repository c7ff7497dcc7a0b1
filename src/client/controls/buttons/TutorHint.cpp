#include "client/controls/buttons/TutorHint.h"

#include "client/controls/animations/HandPoint.h"
#include "platform/toolkit/Control.h"

namespace client {

void TutorHint::show(Sprite& host, Point offset) {
    hide();
    delay_ = host.after(200ms, [this, &host, offset] {
        // In a wrapper that no layout sees, so that the hand neither moves nor widens its host.
        const auto wrapper = host.add<Control>();
        wrapper->setIncludeInLayout(false);
        wrapper->add<HandPoint>(host.width() / 2 + offset.x, offset.y);
        hand_ = wrapper;
    });
}

void TutorHint::hide() {
    delay_.cancel();
    if (const auto hand = hand_.lock())
        hand->dispose();
}

} // namespace client
