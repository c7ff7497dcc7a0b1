/*
 * Turns a shop tile into a showcase of everything a bundle holds. The worth of its outcomes in
 * real money is worked out once and serves both the old price on the button and the discount
 * badge.
 */
#include "client/controls/items/shop/ExBundleItemRenderer.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/popups/shop/BundleDetailsPopup.h"
#include "core/Game.h"
#include "platform/toolkit/List.h"

namespace client {

namespace {

constexpr double TALL_BUTTON = 140;

} // namespace

void ExBundleItemRenderer::iconFactory() {
    showcase_ =
        add<LayoutGroup>(Anchor{.top = INSET, .bottom = TALL_BUTTON + 2 * INSET, .left = INSET, .right = INSET});
    showcase_->setBackgroundSkin(makeSkin(getTexture("shop/gradient-gold-bg"), {1, 1, 6, 5}));
}

void ExBundleItemRenderer::showItem() {
    ExDefaultItemRenderer::showItem();
    buttonDisplay_->setHeight(TALL_BUTTON);
    // A bundle already bought stops here, with no contents, old price or badge.
    if (exchange_->numExchanges > 0)
        return BundleDetailsPopup::showOldPrice(*buttonDisplay_, std::nullopt);

    constexpr double plus = 48;
    const int count = static_cast<int>(exchange_->outcomes.keys().size());
    // The room is taken from the list, or from the tile where it has no list. A list 1000 wide
    // leaves 880 for the columns and the plus signs between them.
    const double room = (owner() ? owner()->width() : width()) - 120;
    const auto contents = BundleDetailsPopup::createContents(
        exchange_->outcomes, BundleDetailsPopup::columnWidth(room, count, plus), plus, 60, 0);
    contents->setAnchor({.top = 0, .bottom = 50, .left = 0, .right = 0});
    showcase_->addChild(contents);

    const int worth = core::Exchanger::toReal(exchange_->outcomes);
    BundleDetailsPopup::showOldPrice(*buttonDisplay_, worth);
    const auto badge =
        BundleDetailsPopup::createBadge(BundleDetailsPopup::discountOf(exchange_->requirements.firstValue(), worth));
    badge->setAnchor({.bottom = -10, .left = -16});
    addChild(badge);
}

// The base's redraw is left out on purpose: showItem adds contents and a badge without removing
// earlier ones, so a second run would stack them.
void ExBundleItemRenderer::resetData(const core::ExchangeItem& exchanged) {
    // A book's opening shows the whole bundle.
    if (exchanged.type == item<int>() && exchanged.containBook() == -1)
        showAchieveAnimation(exchanged);
}

} // namespace client
