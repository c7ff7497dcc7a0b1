/*
 * Builds a card offer's tile from a framed picture, a title and a corner ribbon, and works out the
 * ribbon's discount when the item is shown. The factories create the controls that showItem()
 * fills in, so they have to run before it. The picture's name and the discount both come from
 * exchange_.
 */
#include "client/controls/items/shop/ExSpecialItemRenderer.h"

#include "client/controls/CardView.h"
#include "client/controls/popups/shop/BundleDetailsPopup.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

std::string_view ExSpecialItemRenderer::refreshEvent() const {
    return ExchangeManager::BEGIN_INTERACTION;
}

void ExSpecialItemRenderer::iconFactory() {
    constexpr double cardWidth = 144;
    constexpr double rim = 7;
    // The rim is added on both sides, so the picture keeps its size: the frame is 144 + 2 * 7 =
    // 158 wide and leaves 144 for the card.
    const auto frame = add<LayoutGroup>(Anchor{.top = 20,
                                               .centerX = 0,
                                               .width = cardWidth + 2 * rim,
                                               .height = cardWidth * CardView::VERICAL_SCALE + 2 * rim});
    frame->setBackgroundSkin(makeSkin(MainTheme::roundSmallSkin(), MainTheme::ROUND_SMALL_SCALE9_GRID));
    iconDisplay_ = frame->add<ImageLoader>(Anchor::fill(rim));

    ribbon_ = add<ImageLoader>(getTexture("cards/empty-badge"), Anchor{.top = -8, .left = -8});
    const auto slant = ribbon_->add<LayoutGroup>();
    // A group without size acts as a point: the label is centred on it, so the text keeps its
    // middle there whatever its length.
    slant->setSize(0, 0);
    slant->setPosition(62, 62);
    slant->setRotation(-0.8);
    discountDisplay_ = slant->add<ShadowLabel>({.direction = TextDirection::Ltr, .fontSize = 0.7}, Anchor::center());
}

void ExSpecialItemRenderer::titleFactory() {
    titleDisplay_ = add<ShadowLabel>({}, Anchor{.top = 238, .centerX = 0});
}

Texture ExSpecialItemRenderer::iconSourceProvider() const {
    return getTexture(fmt::format("cards/{}", exchange_->outcome));
}

void ExSpecialItemRenderer::showItem() {
    ExDefaultItemRenderer::showItem();
    showOfferLabel();
    const core::IntIntMap& price = exchange_->requirements;
    // The worth has to be in the currency of the price, or the two could not be compared; only the
    // first requirement counts.
    const int worth = price.firstKey() == core::ResourceType::R4_CURRENCY_HARD
                          ? core::Exchanger::toHard(exchange_->outcomes)
                          : core::Exchanger::toSoft(exchange_->outcomes);
    discountDisplay_->setText(fmt::format("{}% OFF", BundleDetailsPopup::discountOf(price.firstValue(), worth)));
    ribbon_->setVisible(!isAchieved());
}

} // namespace client
