/*
 * Builds the panel of a shop line: a fixed grid with one tile for each item, then a header above
 * it. The panel works out its own height from the number of items. A tap on a tile passes from the
 * inner list to a handler here, which locks the item and hands it to the owner; the exchange
 * itself is not made here. A panel of bundles also listens for the end of an exchange, upon which
 * it empties and folds away.
 */
#include "client/controls/items/shop/ExCategoryPlaceHolder.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/items/shop/ExBundleItemRenderer.h"
#include "client/controls/items/shop/ExEmotItemRenderer.h"
#include "client/controls/items/shop/ExSpecialItemRenderer.h"
#include "client/controls/texts/OfferCountdown.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/controls/tooltips/BaseTooltip.h"
#include "client/managers/ExchangeManager.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "platform/toolkit/List.h"

namespace client {

using namespace core::ExchangeType;

namespace {

constexpr Insets PADDING{46, 28, 46, 28};
constexpr double COLUMN_GAP = 42;
constexpr double ROW_GAP = 32;

// The category decides the tile's class and is also passed on to it, since the tile picks its
// colours and textures by it.
Ref<ItemRenderer> makeTile(int category) {
    switch (category) {
    case C20_SPECIALS: return make<ExSpecialItemRenderer>(category);
    case C30_BUNDLES: return make<ExBundleItemRenderer>(category);
    case C80_EMOTES: return make<ExEmotItemRenderer>(category);
    default: return make<ExDefaultItemRenderer>(category);
    }
}

/// Bundles stand one to a row.
int columnsOf(const ShopLine& line) {
    return line.category == C30_BUNDLES ? 1 : 3;
}

// These categories have a time limit, which the header shows as a countdown.
bool isOffer(int category) {
    return category == C20_SPECIALS || category == C30_BUNDLES || category == C80_EMOTES;
}

} // namespace

std::string_view ExCategoryPlaceHolder::GET_BG(int category) {
    switch (category) {
    case C0_HARD: return "shop/cate-purple";
    case C10_SOFT: return "shop/cate-yellow";
    case C70_TICKETS: return "shop/cate-red";
    default: return "shop/cate-blue";
    }
}

double ExCategoryPlaceHolder::GET_HEIGHT(int category) {
    if (category == C30_BUNDLES)
        return 600;
    return category == C0_HARD || category == C10_SOFT || category == C20_SPECIALS ? 420 : 400;
}

void ExCategoryPlaceHolder::initialize() {
    VornsLayout::initialize();
    setName(fmt::format("line-{}", line_.category));
    setBackgroundSkin(makeSkin(getTexture(GET_BG(line_.category)), BACKGROUND_SCALEGRID));
    // Tiles come before the header, so the header's parts are later children and lie over the
    // list.
    addTiles();
    addHeader();
    if (line_.category == C30_BUNDLES)
        exchangeManager().on(ExchangeManager::END_INTERACTION, this,
                             &ExCategoryPlaceHolder::exchangeManager_endInteractionHandler);
}

// Rows are rounded up: four tickets in three columns make (4 + 3 - 1) / 3 = 2 rows, so 110 for the
// header, 800 for the tiles and 32 for the gap, plus the padding. It is static, so the height can
// be known before a panel exists.
double ExCategoryPlaceHolder::heightOf(const ShopLine& line) {
    const int rows = (static_cast<int>(line.items.size()) + columnsOf(line) - 1) / columnsOf(line);
    return HEADER_SIZE + PADDING.vertical() + rows * GET_HEIGHT(line.category) + (rows - 1) * ROW_GAP;
}

void ExCategoryPlaceHolder::addTiles() {
    const int columns = columnsOf(line_);
    // The width left after padding and gaps is shared out and rounded down, so that a full row
    // never outgrows the panel and pushes its last tile out.
    const Size tile{std::floor((width() - PADDING.horizontal() - (columns - 1) * COLUMN_GAP) / columns),
                    GET_HEIGHT(line_.category)};
    setHeight(heightOf(line_));

    list_ = add<List>(Anchor{.top = HEADER_SIZE, .bottom = 0, .left = 0, .right = 0});
    list_->setLayout<TiledRowsLayout>({.columns = columns,
                                       .gap = COLUMN_GAP,
                                       .verticalGap = ROW_GAP,
                                       .padding = PADDING,
                                       .hAlign = HAlign::Left,
                                       .typicalItemWidth = tile.width,
                                       .typicalItemHeight = tile.height});
    // The panel is as high as all its rows, so its list has nothing to scroll or recycle and keeps
    // every tile in being.
    list_->setVirtualLayout(false);
    list_->setScrollEnabled(false);
    list_->setClipContent(false);
    list_->setRendererFactory([category = line_.category] { return makeTile(category); });
    list_->setItems(line_.items);
    list_->on(Event::CHANGE, this, &ExCategoryPlaceHolder::list_changeHandler);
}

// The countdown takes its end from the item numbered one above the category, the line's first
// type. If the exchanger has no such item, there is no countdown.
void ExCategoryPlaceHolder::addHeader() {
    const auto info = add<IndicatorButton>(
        {.label = StrUtils::getNumber("?"), .styleName = MainTheme::STYLE_BUTTON_SMALL_HILIGHT, .name = "info"},
        Anchor{.top = 16, .right = 20, .width = 72, .height = 72});
    // The button is captured as a plain pointer, because a counted reference inside its own
    // listener would keep it alive for good. Its bounds are read at the tap, when the row may have
    // scrolled.
    info->on(Event::TRIGGERED, this, [this, info = info.get()] {
        navigator().add<BaseTooltip>(BaseTooltip::Options{
            .message = loc(fmt::format("tooltip_exchange_{}", line_.category)), .position = info->boundsOnStage()});
    });

    // The offers of a line end together.
    if (const auto first = exchanger().items.get(line_.category + 1); first && isOffer(line_.category))
        add<OfferCountdown>(first->expiredAt, Anchor{.top = 14, .left = 14, .width = 284});
    add<ShadowLabel>({.text = loc(fmt::format("exchange_title_{}", line_.category))}, Anchor{.top = 14, .centerX = 0});
}

// An empty selection is ignored, which also covers a change sent by clearing it below.
void ExCategoryPlaceHolder::list_changeHandler() {
    const int* type = list_->selectedItem<int>();
    if (!type)
        return;
    // The type is read before the selection is cleared, since the pointer refers to the selected
    // item. Clearing it lets the same tile be tapped again later.
    const auto item = exchanger().items.get(*type);
    list_->setSelectedIndex(-1);
    if (!item || !item->enabled)
        return;
    // The item is locked before the event goes out, so a second tap stops at the check above, and
    // the copy that the owner receives is already disabled.
    item->enabled = false;
    owner_.dispatch(Event::SELECT, *item);
}

// The end of any bundle's exchange folds the panel, not only that of a bundle in its own list.
// Events without an item, or for other categories, leave it as it is.
void ExCategoryPlaceHolder::exchangeManager_endInteractionHandler(const Event& event) {
    const auto* item = event.dataIf<core::ExchangeItem>();
    if (!item || item->category != C30_BUNDLES)
        return;
    // After the bundle's own tile has flown its outcomes out for the same event.
    after(0s, [this] { disposeChildren(); });
    // The height shrinks over half a second rather than at once, so what is laid out by it can
    // close up gradually.
    tween(*this, 0.5s).to(Prop::height, 0);
}

} // namespace client
