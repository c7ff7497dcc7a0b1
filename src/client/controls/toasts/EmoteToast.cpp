#include "client/controls/toasts/EmoteToast.h"

#include "client/controls/items/EmoteItemRenderer.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/TiledRowsLayout.h"

namespace client {

EmoteToast::EmoteToast() {
    hasOverlay = true;
    toastHeight_ = 312;
    animationMode_ = ANIMATION_MODE_BOTTOM;
}

void EmoteToast::initialize() {
    BaseToast::initialize();
    // It reaches below the screen, for the band overshoots as it comes in.
    add<ImageLoader>({.source = MainTheme::backgroundSkinTexture(),
                      .scale9Grid = MainTheme::DEFAULT_BACKGROUND_SCALE9_GRID,
                      .alpha = 0.9},
                     Anchor{.top = 0, .bottom = -80, .left = -12, .right = -12});

    List* list = add<List>(Anchor::fill()).get();
    list->setName("emote-picker");
    list->setLayout<TiledRowsLayout>({.columns = 5,
                                      .gap = -8,
                                      .hAlign = HAlign::Justify,
                                      .vAlign = VAlign::Justify,
                                      .typicalItemWidth = 202,
                                      .typicalItemHeight = 230});
    list->setScrollEnabled(false);
    list->setRenderer<EmoteItemRenderer>();
    list->setItems(std::vector{0, 1, 2, 3, 4});
    list->once(Event::CHANGE, this, [this, list] {
        if (!isClosing())
            dispatch(Event::CHANGE, list->selectedIndex());
        close();
    });
}

} // namespace client
