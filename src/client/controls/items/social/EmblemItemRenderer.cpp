/*
 * Shows one emblem on a tile that takes its size from the list's typical item and changes its skin
 * while pressed or selected.
 */
#include "client/controls/items/social/EmblemItemRenderer.h"

#include "client/controls/buttons/EmblemButton.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

#include <fmt/format.h>

namespace client {

void EmblemItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSize(typicalItemSize().width, typicalItemSize().height);
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));
    // The pressed and selected states share a skin, so a tapped tile does not change its look
    // again once it is selected.
    skin_->setTextureForState(STATE_DOWN, MainTheme::itemRendererSelectedSkinTexture());
    skin_->setTextureForState(STATE_SELECTED, MainTheme::itemRendererSelectedSkinTexture());
    iconDisplay_ = add<ImageLoader>({}, EmblemButton::INSET);
}

void EmblemItemRenderer::commitData() {
    setName(fmt::format("emblem-{}", item<int>()));
    iconDisplay_->setSource(EmblemButton::getTexture(item<int>()));
}

} // namespace client
