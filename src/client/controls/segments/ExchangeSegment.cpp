#include "client/controls/segments/ExchangeSegment.h"

#include "client/controls/items/EmoteItemRenderer.h"
#include "client/controls/items/shop/ExCategoryItemRenderer.h"
#include "client/controls/items/shop/ExCategoryPlaceHolder.h"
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
    const int line = std::exchange(*SELECTED_CATEGORY, LINE_TOP);
    list_->scrollToPosition(scrollPosition(line, lists(C30_BUNDLES), lists(C20_SPECIALS)), 0.5s);
}

double ExchangeSegment::scrollPosition(int line, bool bundles, bool specials) {
    if (line == LINE_TOP)
        return 0;
    // The magic books' panel and a margin, and the offers' panels when they are listed.
    double offset = ExCategoryPlaceHolder::GET_HEIGHT(C120_MAGICS) + 100;
    if (bundles)
        offset += ExCategoryPlaceHolder::GET_HEIGHT(C30_BUNDLES);
    if (specials)
        offset += ExCategoryPlaceHolder::GET_HEIGHT(C20_SPECIALS);
    return line * ExCategoryPlaceHolder::GET_HEIGHT(C0_HARD) + offset;
}

bool ExchangeSegment::lists(int category) const {
    return std::ranges::find(lines_, category, &ShopLine::category) != lines_.end();
}

} // namespace client
