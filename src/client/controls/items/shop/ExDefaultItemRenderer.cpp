/*
 * Builds a shop tile in two stages. Initializing creates the skin, picture, button and title once,
 * through factories that subclasses may replace or leave empty. Each binding then fills those
 * displays from the exchange through showItem, or hides the tile if there is no exchange. The
 * category fixes the colours and the kind of picture, while the touch state only changes the tint
 * of the button.
 */
#include "client/controls/items/shop/ExDefaultItemRenderer.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/items/shop/ExCategoryItemRenderer.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/constants/ResourceType.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/ImageSkin.h"

#include <utility>

namespace client {

using namespace core::ExchangeType;

// A book's count is a league that starts at zero, so 2 is titled with "num_3". For anything else
// the count is an amount, put after an "x".
std::string ExDefaultItemRenderer::titleFormatter(int type, int count) {
    if (core::ResourceType::isBook(type))
        return loc("arena_text") + " " + loc(fmt::format("num_{}", count + 1));
    return "x" + StrUtils::getNumber(count);
}

void ExDefaultItemRenderer::setCurrentState(std::string_view state) {
    ExBaseItemRenderer::setCurrentState(state);
    // The button takes no touches, so it has no pressed look of its own and follows the state of
    // the tile.
    tintButton();
}

void ExDefaultItemRenderer::initialize() {
    ExBaseItemRenderer::initialize();
    const auto skin = make<ImageSkin>(
        getTexture(fmt::format("shop/item-{}", ExCategoryItemRenderer::GET_COLOR(category_))), BACKGROUND_SCALEGRID);
    skin->setTextureForState(STATE_DOWN, getTexture("shop/item-down"));
    setSkin(skin);
    iconFactory();
    buttonFactory();
    titleFactory();
}

void ExDefaultItemRenderer::commitData() {
    ExBaseItemRenderer::commitData();
    setName(fmt::format("item-{}", item<int>()));
    // A missing exchange hides the tile and skips showItem, which is why showItem, its overrides
    // and the helpers it calls may use exchange_ without a check. The tile shows again once a
    // later binding finds one.
    setVisible(exchange_ != nullptr);
    if (exchange_)
        showItem();
}

void ExDefaultItemRenderer::iconFactory() {
    iconDisplay_ = add<ImageLoader>(Anchor{.top = 76, .bottom = BUTTON_HEIGHT + INSET + 10, .left = 16, .right = 16});
}

void ExDefaultItemRenderer::titleFactory() {
    const bool book = category_ == C120_MAGICS;
    titleDisplay_ =
        add<ShadowLabel>({.color = ExCategoryItemRenderer::GET_TEXT_COLORS(category_), .fontSize = book ? 0.65 : 1},
                         Anchor{.top = book ? 20 : 10, .centerX = 0});
}

void ExDefaultItemRenderer::buttonFactory() {
    buttonDisplay_ =
        add<QorinButton>(Anchor{.bottom = INSET + 6, .left = INSET, .right = INSET, .height = BUTTON_HEIGHT});
    // The skin is kept in a field because tintButton recolours it at every change of state, with
    // no new skin made.
    buttonSkin_ = make<ImageSkin>(MainTheme::roundSmallSkin(), MainTheme::ROUND_SMALL_SCALE9_GRID);
    buttonDisplay_->setDefaultSkin(buttonSkin_);
    buttonDisplay_->setPadding({4, 12, 10, 12});
    buttonDisplay_->setLabelFactory([] { return make<ShadowLabel>(); });
    buttonDisplay_->setTouchable(false);
}

// Books are pictured by what they give, so tiles with the same outcome share a picture; the others
// have one for each exchange type.
Texture ExDefaultItemRenderer::iconSourceProvider() const {
    return getTexture(category_ == C120_MAGICS ? fmt::format("books/{}", exchange_->outcome)
                                               : fmt::format("shop/currency-{}", exchange_->type));
}

void ExDefaultItemRenderer::showItem() {
    const int reqType = exchange_->requirements.firstKey();
    const int reqCount = exchange_->requirements.firstValue();
    // An achieved item loses its price and its icon together, so no currency stands beside the
    // word.
    buttonDisplay_->setLabel(isAchieved() ? loc("achieved_label") : QorinButton::getLabel(reqCount));
    buttonDisplay_->setIconTexture(isAchieved() ? Texture() : QorinButton::getIcon(reqType, reqCount),
                                   QorinButton::DEFAULT_ICON_SIZE);
    tintButton();
    // A subclass whose factory leaves out the picture or the title has a null display here, as
    // bundles have for both and emotes for the title.
    if (iconDisplay_)
        iconDisplay_->setSource(iconSourceProvider());
    if (titleDisplay_)
        titleDisplay_->setText(titleFormatter(exchange_->outcomes.firstKey(), exchange_->outcomes.firstValue()));
}

void ExDefaultItemRenderer::showOfferLabel() {
    constexpr Color green = MainTheme::STYLE_GREEN;
    constexpr Color darkBlue = 0x0C2A66;
    const bool bought = exchange_->numExchanges > 0;
    // The field starts empty, which equals neither true nor false, so the first call always sets a
    // factory. After that only a change does, and a redraw in the same state keeps the present
    // label.
    if (std::exchange(offerBought_, bought) == bought)
        return;
    if (bought)
        buttonDisplay_->setLabelFactory([] { return make<RTLLabel>(RTLLabel::Options{.color = darkBlue}); });
    else
        buttonDisplay_->setLabelFactory([] { return make<ShadowLabel>(ShadowLabel::Options{.color = green}); });
}

// White leaves the skin's texture in its own colours while the tile is pressed.
void ExDefaultItemRenderer::tintButton() {
    buttonSkin_->setColor(currentState() == STATE_DOWN ? WHITE : ExCategoryItemRenderer::GET_COLOR(category_));
}

} // namespace client
