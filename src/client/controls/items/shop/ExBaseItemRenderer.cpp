/*
 * Ties a tile to the exchange whose type is its list item. Binding looks the exchange up by that
 * type, and the manager's refresh event makes the tile look it up again and redraw. Where the
 * event concerns the tile's own type, the gains are then sent to the navigator to fly out from the
 * tile's centre.
 */
#include "client/controls/items/shop/ExBaseItemRenderer.h"

#include "client/controls/StackNavigator.h"
#include "client/managers/ExchangeManager.h"
#include "core/Game.h"

namespace client {

void ExBaseItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    const Size tile = typicalItemSize();
    setSize(tile.width, tile.height);
    setQuickHitArea(true);
    exchangeManager().on(refreshEvent(), this, [this](const Event& event) {
        if (const auto* exchanged = event.dataIf<core::ExchangeItem>())
            resetData(*exchanged);
    });
}

void ExBaseItemRenderer::commitData() {
    exchange_ = exchanger().items.get(item<int>());
    AbstractTouchableListItemRenderer::commitData();
}

std::string_view ExBaseItemRenderer::refreshEvent() const {
    return ExchangeManager::END_INTERACTION;
}

void ExBaseItemRenderer::resetData(const core::ExchangeItem& exchanged) {
    commitData();
    if (exchanged.type == item<int>())
        showAchieveAnimation(exchanged);
}

void ExBaseItemRenderer::showAchieveAnimation(const core::ExchangeItem& exchanged) {
    if (!stage())
        return;
    Seconds delay = 0.1s;
    for (const auto& [type, count] : exchanged.outcomes) {
        // An emote's outcome is only its id, which must not pass for the resource of that number.
        if (count == 0)
            continue;
        navigator().dispatch(StackNavigator::ACHIEVE_RESOURCE,
                             Achievement{boundsOnStage().center(), type, count, delay});
        // Only outcomes that fly take a turn: three of them start after 0.1, 0.4 and 0.7 seconds,
        // and a skipped one leaves no gap.
        delay += 0.3s;
    }
}

} // namespace client
