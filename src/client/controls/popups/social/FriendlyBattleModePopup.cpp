/*
 * Lets the player pick one of two challenge tiles, reusing the dashboard's renderer in its
 * friendly form, and sends the index on. The popup is sized to hold exactly these two tiles, so
 * its list needs no scrolling.
 */
#include "client/controls/popups/social/FriendlyBattleModePopup.h"

#include "client/controls/items/dashboard/ChallengeIndexItemRenderer.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"
#include "platform/toolkit/List.h"

namespace client {

void FriendlyBattleModePopup::initialize() {
    constexpr double margin = 32;
    constexpr double tileHeight = 410;
    // Two tiles with a margin above, between and below them: 820 + 96 = 916. The box ends 360
    // above the bottom of the stage, so on a stage 1920 high it starts at 644.
    constexpr double height = 2 * tileHeight + 3 * margin;
    transitionIn = TransitionData::growInto({48, stageHeight() - height - 360, stageWidth() - 96, height});
    AbstractPopup::initialize();
    add<ImageLoader>({.source = MainTheme::roundMediumInnerSkin(),
                      .scale9Grid = MainTheme::ROUND_MEDIUM_SCALE9_GRID,
                      .color = 0,
                      .alpha = 0.6},
                     Anchor::fill());

    const auto list = add<List>(Anchor::fill(margin));
    list->setLayout<VerticalLayout>({.gap = margin, .hAlign = HAlign::Justify, .typicalItemHeight = tileHeight});
    list->setScrollEnabled(false);
    list->setRenderer<ChallengeIndexItemRenderer>(ChallengeIndexItemRenderer::Options{.isFriendly = true});
    list->setItems(std::vector{0, 1});
    list->once(Event::TRIGGERED, this, [this](const Event& event) {
        // A tap that arrives while the popup is already closing selects nothing.
        if (!isClosing())
            dispatch(Event::SELECT, event.data<int>());
        close();
    });
}

} // namespace client
