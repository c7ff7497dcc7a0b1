#include "client/controls/items/dashboard/ProfileBuildingItemRenderer.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/ProfileData.h"
#include "client/themes/MainTheme.h"
#include "core/constants/CardTypes.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void ProfileBuildingItemRenderer::commitData() {
    disposeChildren();
    const auto& card = item<LeveledCard>();
    const bool owned = card.level > 0;
    setSize(typicalItemSize().width, typicalItemSize().height);
    setBackgroundSkin(
        makeSkin(owned ? MainTheme::buttonSmallUpSkinTexture() : MainTheme::buttonSmallDisabledSkinTexture(),
                 MainTheme::BUTTON_SMALL_SCALE9_GRID));

    constexpr double margin = 8;
    const auto addPicture = [this](int code, double alpha) {
        add<ImageLoader>(
            {.source = getTexture(fmt::format("cards/{}", code)), .alpha = alpha, .maintainAspectRatio = false},
            Anchor{.top = margin, .bottom = 14.4, .left = margin, .right = margin});
    };
    addPicture(core::CardTypes::get_category(card.type), owned ? 1 : 0.6);
    addPicture(card.type, owned ? 1 : 0.4);
    if (owned)
        add<ShadowLabel>({.text = StrUtils::getNumber(card.level), .fontSize = 0.7},
                         Anchor{.bottom = margin, .centerX = 0});

    stopTweens();
    tween(*this, 0.2s).delay(0.05s * index()).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

} // namespace client
