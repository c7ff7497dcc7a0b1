/*
 * Replaces the plain popup skin with the headered one and adds a title that stays invisible until
 * the opening is complete. The close button is optional and goes through `dismiss`.
 */
#include "client/controls/popups/SimpleHeaderPopup.h"

#include "client/controls/buttons/CloseButton.h"
#include "client/themes/MainTheme.h"

namespace client {

void SimpleHeaderPopup::initialize() {
    SimplePopup::initialize();
    skin_->setSource(MainTheme::popupHeaderedBackgroundSkinTexture());
    skin_->setScale9Grid(MainTheme::POPUP_HEADERED_SCALE9_GRID);
    // The popup may have no backdrop.
    if (overlay_)
        overlay_->setAlpha(0.8);

    titleDisplay_ = add<ShadowLabel>({.text = title, .align = TextAlign::Center}, Anchor{.top = 15, .centerX = 0});
    titleDisplay_->setAlpha(0);

    if (!hasCloseButton)
        return;
    closeButton_ = add<CloseButton>(CloseButton::CORNER);
    closeButton_->on(Event::TRIGGERED, this, [this] { dismiss(); });
}

void SimpleHeaderPopup::transitionInCompleted() {
    // Added once more so that it stands above content that subclasses added after it.
    addChild(titleDisplay_);
    tween(*titleDisplay_, 0.2s).to(Prop::alpha, 1);
    SimplePopup::transitionInCompleted();
}

} // namespace client
