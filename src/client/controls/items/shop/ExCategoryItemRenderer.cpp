/*
 * Puts the panel of a shop category into whichever row the list binds to it. Panels live in a map
 * shared by all rows and keyed by category, so a row only borrows one. The map belongs to a single
 * list, and asking on behalf of another list empties it first.
 */
#include "client/controls/items/shop/ExCategoryItemRenderer.h"

#include "client/controls/items/shop/ExCategoryPlaceHolder.h"
#include "core/constants/ExchangeType.h"
#include "platform/toolkit/List.h"

namespace client {

using namespace core::ExchangeType;

Color ExCategoryItemRenderer::GET_COLOR(int category) {
    const bool green = category == C0_HARD || category == C10_SOFT || category == C30_BUNDLES || category == C80_EMOTES;
    return green ? 0x1CD612 : 0x4296FD;
}

Color ExCategoryItemRenderer::GET_TEXT_COLORS(int category) {
    switch (category) {
    case C0_HARD:
    case C30_BUNDLES: return 0xF666FF;
    case C10_SOFT: return 0xFFCC66;
    case C70_TICKETS: return 0xFF3859;
    default: return 0x88CCFF;
    }
}

void ExCategoryItemRenderer::dropPlaceholders(const platform::List& list) {
    // Another list may have taken the map over by now, and its panels must survive the old one's
    // going.
    if (placeholders->list.lock().get() == &list)
        disposePanels();
}

void ExCategoryItemRenderer::disposePanels() {
    for (const auto& [category, panel] : placeholders->panels)
        panel->dispose();
    *placeholders = {};
}

std::map<int, Ref<ExCategoryPlaceHolder>>& ExCategoryItemRenderer::panelsOf(platform::List& list) {
    if (placeholders->list.lock().get() != &list) {
        disposePanels();
        placeholders->list = list.weak_from_this();
    }
    return placeholders->panels;
}

void ExCategoryItemRenderer::commitData() {
    AbstractListItemRenderer::commitData();
    const auto& line = item<ShopLine>();
    Ref<ExCategoryPlaceHolder>& panel = panelsOf(*owner())[line.category];
    // A panel can be disposed while the map still holds it, so that case is built anew like a
    // missing one.
    if (!panel || panel->isDisposed()) {
        panel = make<ExCategoryPlaceHolder>(line, *owner());
        panel->setAnchor({.top = 0, .width = typicalItemSize().width});
    }
    if (panel->parent() == this)
        return;
    // The outgoing panel is only detached, not disposed, since the map keeps it for its category's
    // return.
    removeChildren();
    addChild(panel);
}

} // namespace client
