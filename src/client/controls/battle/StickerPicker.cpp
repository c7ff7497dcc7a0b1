#include "client/controls/battle/StickerPicker.h"

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/items/battle/StickerItemRenderer.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

constexpr double HEIGHT = 320;
constexpr double MARGIN = 8;
constexpr double GAP = 3.2;
constexpr int COLUMNS = 4;
constexpr int ROWS = 3;

constexpr double tileLength(double room, int tiles) {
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
    cover_ = cover;

    list_ = add<List>(Anchor{.height = HEIGHT});
    list_->setLayout<TiledRowsLayout>({.columns = COLUMNS,
                                       .gap = GAP,
                                       .padding = Insets::all(GAP),
                                       .typicalItemWidth = tileLength(stageWidth() - 2 * MARGIN, COLUMNS),
                                       .typicalItemHeight = tileLength(HEIGHT, ROWS)});
    list_->setScrollEnabled(false);
    list_->setRenderer<StickerItemRenderer>();
    list_->setItems(stickers_);
    list_->on(Event::CHANGE, this, &StickerPicker::list_changeHandler);
}

void StickerPicker::open() {
    setVisible(true);
    setTouchable(true);
    cover_->setVisible(true);
    slide(-HEIGHT, 0, Ease::Out);
}

void StickerPicker::list_changeHandler() {
    const int* chosen = list_->selectedItem<int>();
    if (!chosen)
        return;
    hide();
    dispatch(Event::SELECT, *chosen);
    list_->setSelectedIndex(-1);
}

void StickerPicker::hide() {
    setTouchable(false);
    cover_->setVisible(false);
    slide(0, -HEIGHT, Ease::In).onComplete([this] { setVisible(false); });
}

Tween& StickerPicker::slide(double fromBottom, double toBottom, Ease ease) {
    const auto place = [this](double bottom) { list_->setAnchor({.bottom = bottom, .left = MARGIN, .right = MARGIN}); };
    place(fromBottom);
    list_->stopTweens();
    return tween(*list_, 0.2s, ease).value(fromBottom, toBottom, place);
}

} // namespace client
