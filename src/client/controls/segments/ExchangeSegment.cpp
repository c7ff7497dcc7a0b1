#include "client/controls/segments/ExchangeSegment.h"

#include "client/controls/items/EmoteItemRenderer.h"
#include "client/controls/items/shop/ExCategoryItemRenderer.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/TimeManager.h"
#include "core/Game.h"
#include "platform/toolkit/List.h"

#include <algorithm>
#include <utility>

namespace client {

using namespace core::ExchangeType;

namespace {

/// The top leaves room for the dashboard's currencies.
constexpr Insets PADDING{180, 50, 50, 50};

} // namespace

void ExchangeSegment::init() {
    Segment::init();
    disposeChildren();
    EmoteItemRenderer::loadEmotes();
    if (player().get_arena() < 1)
        return showNotice();

    list_ = add<List>(Anchor{.top = 0, .bottom = 0, .left = paddingH, .right = paddingH});
    list_->setName("shop-list");
    list_->setLayout<VerticalLayout>(
        {.gap = 80, .padding = PADDING, .typicalItemWidth = stageWidth() - PADDING.horizontal()});
    list_->setVirtualLayout(false);
    list_->setScrollBarVisible(false);
    list_->setRenderer<ExCategoryItemRenderer>();
    list_->on(Event::SELECT, this, [](const Event& event) {
        exchangeManager().process(exchanger().items.at(event.data<core::ExchangeItem>().type));
    });
    updateData();
    initializeCompleted = true;
    focus();
}

void ExchangeSegment::showNotice() {
    add<ShadowLabel>({.text = loc("availableat_messeage", {loc("tab-0"), loc("arena_text", {loc("num_2")})}),
                      .align = TextAlign::Center,
                      .wordWrap = true,
                      .lastAlign = TextAlign::Center},
                     Anchor{.left = 0, .right = 0, .centerY = 0});
}

void ExchangeSegment::updateData() {
    if (list_->items())
        return;
    lines_ = ShopLine::linesOf(game(), timeManager().now());
    list_->setItems(lines_);
}

void ExchangeSegment::focus() {
    validate();
    // The line's own place, not an estimate from the panels' usual heights: with the offers this shop lists, the
    // estimate would leave the line below the screen.
    list_->scrollToPosition(positionOf(std::exchange(*SELECTED_CATEGORY, LINE_TOP)), 0.5s);
}

double ExchangeSegment::positionOf(int line) const {
    if (line == LINE_TOP)
        return 0;
    const int category = line == LINE_TICKETS ? C70_TICKETS : line == LINE_GEMS ? C0_HARD : C10_SOFT;
    const auto found = std::ranges::find(lines_, category, &ShopLine::category);
    const auto row = list_->rendererAt(static_cast<int>(found - lines_.begin()));
    return row ? row->y() - PADDING.top : 0;
}

} // namespace client
