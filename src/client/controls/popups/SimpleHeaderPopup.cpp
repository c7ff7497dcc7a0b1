#include "client/controls/popups/SimpleHeaderPopup.h"

#include "client/themes/MainTheme.h"
#include "platform/display/Image.h"

namespace client {

void SimpleHeaderPopup::initialize() {
    SimplePopup::initialize();
    skin_->setSource(MainTheme::popupHeaderedBackgroundSkinTexture());
    skin_->setScale9Grid(MainTheme::POPUP_HEADERED_SCALE9_GRID);
    if (overlay_)
        overlay_->setAlpha(0.8);

    titleDisplay_ = add<ShadowLabel>({.text = title, .align = TextAlign::Center}, Anchor{.top = 15, .centerX = 0});
    titleDisplay_->setAlpha(0);

    if (!hasCloseButton)
        return;
    closeButton_ = add<Button>({.styleName = MainTheme::STYLE_BUTTON_SMALL_DANGER, .name = "close"},
                               Anchor{.top = -10, .right = -10, .width = 88, .height = 74});
    closeButton_->setDefaultIcon(make<Image>(getTexture("theme/icon-cross")));
    closeButton_->on(Event::TRIGGERED, this, [this] { dismiss(); });
}

void SimpleHeaderPopup::transitionInCompleted() {
    addChild(titleDisplay_);
    tween(*titleDisplay_, 0.2s).to(Prop::alpha, 1);
    SimplePopup::transitionInCompleted();
}

} // namespace client
