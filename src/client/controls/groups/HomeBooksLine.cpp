#include "client/controls/groups/HomeBooksLine.h"

#include "client/Run.h"
#include "client/controls/items/TakeSelection.h"
#include "client/controls/items/shop/ExBookSlotItemRenderer.h"
#include "client/managers/ExchangeManager.h"
#include "core/exchanges/Exchanger.h"
#include "platform/toolkit/List.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace client {

int HomeBooksLine::HEIGHT() {
    static ClassWide<std::optional<int>> height;
    if (!*height)
        *height = static_cast<int>(std::min(320.0, 0.2 * stageHeight()));
    return **height;
}

void HomeBooksLine::initialize() {
    VornsLayout::initialize();
    setHeight(HEIGHT());

    constexpr double gap = 3;
    list_ = add<List>(Anchor::fill());
    list_->setLayout<TiledRowsLayout>({.columns = 4,
                                       .gap = gap,
                                       .padding = Insets::all(gap),
                                       .hAlign = HAlign::Justify,
                                       .vAlign = VAlign::Bottom,
                                       .typicalItemWidth = std::floor(stageWidth() / 4 - 15),
                                       .typicalItemHeight = HEIGHT() - gap});
    list_->setVirtualLayout(false);
    list_->setScrollEnabled(false);
    list_->setClipContent(false);
    list_->setRenderer<ExBookSlotItemRenderer>();
    list_->setItems(std::vector{111, 112, 113, 114});
    list_->on(Event::CHANGE, this, &HomeBooksLine::list_changeHandler);
}

void HomeBooksLine::list_changeHandler() {
    const std::optional<int> slot = takeSelection<int>(*list_);
    if (!slot)
        return;
    const auto item = exchanger().items.get(*slot);
    if (item && std::exchange(item->enabled, false))
        exchangeManager().process(*item);
}

} // namespace client
