/*
 * Offers the emblems as a grid of five columns and reports the one picked. The empty list is set
 * up in initialize and filled in showElements, and it is gone before the closing transition runs.
 */
#include "client/controls/popups/social/EmblemsPopup.h"

#include "client/controls/buttons/EmblemButton.h"
#include "client/controls/items/social/EmblemItemRenderer.h"
#include "platform/toolkit/TiledRowsLayout.h"

#include <numeric>

namespace client {

void EmblemsPopup::initialize() {
    const auto shareOfStage = [](double share) { return centeredOnStage(share * stageWidth(), share * stageHeight()); };
    transitionIn = {.sourceBound = shareOfStage(0.7), .destinationBound = shareOfStage(0.8)};
    SimplePopup::initialize();

    constexpr int columns = 5;
    // Five columns need six paddings, four between the tiles and two at the edges: a width of 1000
    // with a padding of 20 leaves (1000 - 120) / 5 = 176 for each.
    const double tile = (transitionIn->destinationBound->width - (columns + 1) * padding_) / columns;
    list_ = add<List>(Anchor::fill(padding_));
    list_->setLayout<TiledRowsLayout>(
        {.columns = columns, .gap = padding_, .typicalItemWidth = tile, .typicalItemHeight = 1.06 * tile});
    list_->setScrollBarVisible(false);
    list_->setRenderer<EmblemItemRenderer>();
}

void EmblemsPopup::showElements() {
    std::vector<int> emblems(EmblemButton::COUNT);
    // Items are numbered from 0 in order, so the selected index is also the emblem's number.
    std::iota(emblems.begin(), emblems.end(), 0);
    list_->setItems(std::move(emblems));
    list_->once(Event::CHANGE, this, [this] {
        dispatch(Event::SELECT, list_->selectedIndex());
        close();
    });
}

void EmblemsPopup::transitionOutStarted() {
    list_->dispose();
    SimplePopup::transitionOutStarted();
}

} // namespace client
