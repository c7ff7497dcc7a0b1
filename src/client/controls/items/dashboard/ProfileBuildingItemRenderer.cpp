/*
 * Draws a card as a button-like tile with two stacked pictures, and adds the level if the player
 * owns the card. Everything is thrown away and rebuilt on each commit, so no state carries over
 * from the previous item.
 */
#include "client/controls/items/dashboard/ProfileBuildingItemRenderer.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/models/vo/ProfileData.h"
#include "client/themes/MainTheme.h"
#include "core/constants/CardTypes.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void ProfileBuildingItemRenderer::commitData() {
    disposeChildren();
    const auto& card = item<LeveledCard>();
    // Level 0 stands for a card not owned: grey skin, fainter pictures and no number.
    const bool owned = card.level > 0;
    setSize(typicalItemSize().width, typicalItemSize().height);
    setBackgroundSkin(
        makeSkin(owned ? MainTheme::buttonSmallUpSkinTexture() : MainTheme::buttonSmallDisabledSkinTexture(),
                 MainTheme::BUTTON_SMALL_SCALE9_GRID));

    constexpr double margin = 12;
    const auto addPicture = [this](int code, double alpha) {
        add<ImageLoader>(
            {.source = getTexture(fmt::format("cards/{}", code)), .alpha = alpha, .maintainAspectRatio = false},
            Anchor{.top = margin, .bottom = 14.4, .left = margin, .right = margin});
    };
    // The category's picture goes in first and the card's own lies over it.
    addPicture(core::CardTypes::get_category(card.type), owned ? 1 : 0.6);
    addPicture(card.type, owned ? 1 : 0.4);
    if (owned)
        add<RTLLabel>(
            {.text = StrUtils::getNumber(card.level), .color = 0, .align = TextAlign::Center, .fontSize = 0.7},
            Anchor{.bottom = margin, .left = margin, .right = margin, .height = height() / 4})
            ->setAlpha(0.8);

    // Ends the fade of a previous item before starting anew. Tiles appear in turn: index 4 waits
    // 0.2 seconds.
    stopTweens();
    tween(*this, 0.2s).delay(0.05s * index()).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

} // namespace client
