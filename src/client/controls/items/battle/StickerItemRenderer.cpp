/*
 * Shows a sticker as localised text on a stretched skin, at the list's typical item size; the type
 * keys both name and text, so 3 gives the name "sticker-3" and the text of "sticker_3".
 */
#include "client/controls/items/battle/StickerItemRenderer.h"

#include "client/controls/texts/RTLLabel.h"

namespace client {

void StickerItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSize(typicalItemSize().width, typicalItemSize().height);
    setBackgroundSkin(makeSkin(getTexture("sticker-item"), {14, 14, 2, 2}));
    label_ = add<RTLLabel>({.color = 0, .fontSize = isRightToLeft() ? 0.8 : 0.7}, Anchor::center(0, -5));
}

void StickerItemRenderer::commitData() {
    AbstractTouchableListItemRenderer::commitData();
    setName(fmt::format("sticker-{}", item<int>()));
    label_->setText(loc(fmt::format("sticker_{}", item<int>())));
}

} // namespace client
