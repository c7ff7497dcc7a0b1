/*
 * Adapts the shop tile to emotes: the picture sits in a rounded frame and comes from the emote
 * renderer, keyed by the exchange's outcome.
 */
#include "client/controls/items/shop/ExEmotItemRenderer.h"

#include "client/controls/items/EmoteItemRenderer.h"
#include "client/managers/ExchangeManager.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

// The tile redraws when an exchange begins, where the base would wait for its end.
std::string_view ExEmotItemRenderer::refreshEvent() const {
    return ExchangeManager::BEGIN_INTERACTION;
}

void ExEmotItemRenderer::iconFactory() {
    const auto frame =
        add<LayoutGroup>(Anchor{.top = INSET, .bottom = BUTTON_HEIGHT + 2 * INSET, .left = INSET, .right = INSET});
    frame->setBackgroundSkin(makeSkin(MainTheme::roundMediumSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID, 0xB4C8EA));
    iconDisplay_ = frame->add<ImageLoader>(Anchor::fill(4));
}

Texture ExEmotItemRenderer::iconSourceProvider() const {
    return EmoteItemRenderer::pictureOf(exchange_->outcome);
}

void ExEmotItemRenderer::showItem() {
    ExDefaultItemRenderer::showItem();
    // The label's style depends on whether the emote has been bought, so it is checked at every
    // redraw.
    showOfferLabel();
}

} // namespace client
