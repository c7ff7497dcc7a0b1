#include "client/controls/segments/ExchangeSegment.h"

#include "client/controls/items/EmoteItemRenderer.h"
#include "client/controls/items/shop/ExCategoryItemRenderer.h"
#include "client/controls/items/shop/ExCategoryPlaceHolder.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/TimeManager.h"
#include "core/Game.h"
#include "platform/toolkit/List.h"

#include <utility>

namespace client {

using namespace core::ExchangeType;

namespace {

/// The top leaves room for the dashboard's currencies.
constexpr Insets PADDING{180, 50, 50, 50};
constexpr double GAP = 80;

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
        {.gap = GAP, .padding = PADDING, .typicalItemWidth = stageWidth() - PADDING.horizontal()});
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
    add<ShadowLabel>({.text = loc("availableat_messeage", {loc("tab-0"), loc("arena_text") + " " + loc("num_2")}),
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

void ExchangeSegment::onDispose() {
    if (list_)
        ExCategoryItemRenderer::dropPlaceholders(*list_);
    Segment::onDispose();
}

double ExchangeSegment::positionOf(int line) const {
    if (line == LINE_TOP)
        return 0;
    // Rows out of view are not built yet; the panels' heights follow from their lines.
    const int category = line == LINE_TICKETS ? C70_TICKETS : line == LINE_GEMS ? C0_HARD : C10_SOFT;
    double top = 0;
    for (const ShopLine& above : lines_) {
        if (above.category == category)
            return top;
        top += ExCategoryPlaceHolder::heightOf(above) + GAP;
    }
    return 0;
}

} // namespace client
