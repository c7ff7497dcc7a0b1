/*
 * Lays a grid of stickers over a faint cover that catches the taps beside it, and slides the grid
 * in and out from below. A choice and a tap on the cover both go through `hide` before their event
 * is sent. `hide` stops input at once, but the picker turns invisible only when the slide is over.
 */
#include "client/controls/battle/StickerPicker.h"

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/items/battle/StickerItemRenderer.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

constexpr double HEIGHT = 320;
constexpr double MARGIN_END = 16;
constexpr double GAP = 3.2;
constexpr int COLUMNS = 4;
constexpr int ROWS = 3;

constexpr double tileLength(double room, int tiles) {
    // Takes off one gap per tile and one more for the far edge. Three rows in 320 get (320 - 3.2)
    // / 3 - 3.2 = 102.4 each, and 3 * 102.4 + 4 * 3.2 is 320 again.
    return (room - GAP) / tiles - GAP;
}

} // namespace

void StickerPicker::setUp() {
    VornsLayout::setUp();
    const auto cover = add<SimpleLayoutButton>(Anchor::fill());
    cover->setBackgroundSkin(make<Quad>(1, 1, 0));
    cover->setAlpha(0.1);
    cover->on(Event::TRIGGERED, this, [this] {
        hide();
        dispatch(Event::CANCEL);
    });
    stickerCloserOveraly_ = cover;

    stickerList_ = add<List>(Anchor{.height = HEIGHT});
    stickerList_->setLayout<TiledRowsLayout>({.columns = COLUMNS,
                                              .gap = GAP,
                                              .padding = Insets::all(GAP),
                                              .typicalItemWidth = tileLength(stageWidth() - MARGIN_END, COLUMNS),
                                              .typicalItemHeight = tileLength(HEIGHT, ROWS)});
    stickerList_->setScrollEnabled(false);
    stickerList_->setRenderer<StickerItemRenderer>();
    stickerList_->setItems(stickers_);
    stickerList_->on(Event::CHANGE, this, &StickerPicker::stickerList_changeHandler);
}

void StickerPicker::open() {
    setVisible(true);
    setTouchable(true);
    stickerCloserOveraly_->setVisible(true);
    slide(-HEIGHT, 0, Ease::Out);
}

void StickerPicker::stickerList_changeHandler() {
    const int* chosen = stickerList_->selectedItem<int>();
    if (!chosen)
        return;
    hide();
    dispatch(Event::SELECT, *chosen);
    // Lets the same sticker be chosen again next time; a change event from this finds no item and
    // stops at the check above.
    stickerList_->setSelectedIndex(-1);
}

void StickerPicker::hide() {
    setTouchable(false);
    stickerCloserOveraly_->setVisible(false);
    slide(0, -HEIGHT, Ease::In).onComplete([this] { setVisible(false); });
}

Tween& StickerPicker::slide(double fromBottom, double toBottom, Ease ease) {
    const auto place = [this](double bottom) {
        stickerList_->setAnchor({.bottom = bottom, .left = 0, .right = MARGIN_END});
    };
    place(fromBottom);
    // Ends a slide still running, so that a late `setVisible(false)` from `hide` can't blank a
    // picker just opened.
    stickerList_->stopTweens();
    return tween(*stickerList_, 0.2s, ease).value(fromBottom, toBottom, place);
}

} // namespace client
