#include "client/controls/items/FloatingListItemRenderer.h"

#include "client/themes/MainTheme.h"

namespace client {

void FloatingListItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    label_ = add<ShadowLabel>({.color = 0xDDFFFF, .align = TextAlign::Center, .fontSize = 0.9}, Anchor::center());
}

void FloatingListItemRenderer::commitData() {
    AbstractTouchableListItemRenderer::commitData();
    const auto& key = item<std::string>();
    const bool marked = key.find('$') != key.npos;
    setName(key);
    // Chosen once: the menu shows all its rows, so none is used again for another key.
    if (!backgroundSkin())
        setBackgroundSkin(
            makeSkin(marked ? MainTheme::itemRendererSelectedSkinTexture() : MainTheme::itemRendererUpSkinTexture(),
                     MainTheme::ITEM_RENDERER_SCALE9_GRID));
    label_->setText(loc(key));
    tween(*this, 0.05s).delay(index() * 0.03s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

} // namespace client
