#include "client/controls/toasts/BaseToast.h"

namespace client {

void BaseToast::initialize() {
    if (!transitionIn) {
        const bool top = animationMode_ == ANIMATION_MODE_TOP;
        const auto bandAt = [this](double y) { return Rect{0, y, stageWidth(), toastHeight_}; };
        transitionIn = {.transition = Ease::OutBack,
                        .sourceBound = bandAt(top ? -toastHeight_ : stageHeight()),
                        .destinationBound = bandAt(top ? 0 : stageHeight() - toastHeight_)};
    }
    AbstractPopup::initialize();
    if (closeAfter)
        after(*closeAfter, [this] {
            if (!isClosing())
                close();
        });
}

} // namespace client
