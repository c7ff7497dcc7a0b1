/*
 * Adds the framed skin before the content that subclasses add after this `initialize`, and calls
 * `showElements` when the opening completes.
 */
#include "client/controls/popups/SimplePopup.h"

#include "client/themes/MainTheme.h"

namespace client {

void SimplePopup::initialize() {
    AbstractPopup::initialize();
    skin_ = add<ImageLoader>(MainTheme::popupBackgroundSkinTexture(), MainTheme::POPUP_SCALE9_GRID, Anchor::fill());
}

void SimplePopup::transitionInCompleted() {
    AbstractPopup::transitionInCompleted();
    showElements();
}

} // namespace client
