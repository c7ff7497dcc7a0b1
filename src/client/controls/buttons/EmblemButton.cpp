/*
 * Shows the emblem of a given index on a row skin, and swaps the picture in place when the value
 * changes.
 */
#include "client/controls/buttons/EmblemButton.h"

#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

Texture EmblemButton::getTexture(int index) {
    return client::getTexture("emblem-" + StrUtils::getZeroNum(index));
}

void EmblemButton::setValue(int value) {
    value_ = value;
    // Before initialisation only the number is kept, and initialize() loads its picture.
    if (iconDisplay_)
        iconDisplay_->setSource(getTexture(value));
}

void EmblemButton::initialize() {
    SimpleLayoutButton::initialize();
    const auto skin = make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID);
    skin->setTextureForState("down", MainTheme::itemRendererSelectedSkinTexture());
    setSkin(skin);
    iconDisplay_ = add<ImageLoader>({.source = getTexture(value_)}, INSET);
}

} // namespace client
