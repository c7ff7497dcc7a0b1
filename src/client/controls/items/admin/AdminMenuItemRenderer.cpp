/*
 * Draws a menu entry as centred dark text on a skin that changes texture while pressed; initialize
 * makes the label once and commitData replaces only its text, so a row can be given another item.
 */
#include "client/controls/items/admin/AdminMenuItemRenderer.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

void AdminMenuItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(164);
    const auto skin = make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID);
    skin->setTextureForState(STATE_DOWN, MainTheme::itemRendererSelectedSkinTexture());
    setSkin(skin);
    labelDisplay_ = add<RTLLabel>({.color = MainTheme::DARK_TEXT_COLOR}, Anchor::center());
}

void AdminMenuItemRenderer::commitData() {
    labelDisplay_->setText(item<std::string>());
}

} // namespace client
