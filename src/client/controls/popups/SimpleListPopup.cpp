/*
 * Opens a small box sized from its rows, with a scroll-free list over a translucent background.
 * The first selection sends its key and closes the menu, and a tap on the invisible backdrop
 * closes it without a key.
 */
#include "client/controls/popups/SimpleListPopup.h"

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/groups/Devider.h"
#include "client/controls/items/FloatingListItemRenderer.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/List.h"

#include <cmath>

namespace client {

void SimpleListPopup::initialize() {
    if (!transitionIn) {
        // A stage 1080 wide with a buttonsWidth of 320 leaves 380 at each side. Rounding down
        // keeps the edge on a whole unit, and the box takes up the remainder: a stage of 1081
        // gives a width of 321.
        const double side = std::floor((stageWidth() - buttonsWidth) / 2);
        const double height = menuHeight();
        transitionIn =
            TransitionData::growInto({side, stageHeight() / 2 - height / 2, stageWidth() - 2 * side, height});
    }
    AbstractPopup::initialize();

    const auto background = add<LayoutGroup>(Anchor::fill());
    background->setBackgroundSkin(makeSkin(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID, 0));
    background->setAlpha(0.6);

    List* list = add<List>(Anchor::fill(padding)).get();
    // The default box is as high as all rows and both paddings, 3 * 120 + 24 = 384 for instance,
    // so there is nothing to scroll.
    list->setVirtualLayout(false);
    list->setScrollEnabled(false);
    list->setRenderer<FloatingListItemRenderer>(buttonHeight);
    list->setItems(buttons);
    list->once(Event::CHANGE, this, [this, list] {
        if (const auto* key = list->selectedItem<std::string>())
            dispatch(Event::SELECT, *key);
        close();
    });
}

Ref<DisplayObject> SimpleListPopup::defaultOverlayFactory() {
    // The backdrop's own tap closes the menu, once and without "onlyClose"; the frame's closing at a backdrop is off.
    closeOnOverlay = false;
    // Three stages each way, centred on its parent's origin, cover the whole stage wherever on it
    // that origin lies.
    const Size cover{3 * stageWidth(), 3 * stageHeight()};
    const auto backdrop = make<SimpleLayoutButton>();
    backdrop->setIncludeInLayout(false);
    backdrop->setSize(cover.width, cover.height);
    backdrop->setPosition(-cover.width / 2, -cover.height / 2);
    backdrop->setAlpha(0);
    backdrop->add<Devider>()->setSize(cover.width, cover.height);
    backdrop->on(Event::TRIGGERED, this, [this] { close(); });
    return backdrop;
}

} // namespace client
