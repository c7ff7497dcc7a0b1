/*
 * Fills a square tile with a reward, either a book animation or a picture with text. commitData
 * disposes all children and builds the chosen kind anew, since one item may be a book and the next
 * a resource, with no parts in common to update.
 */
#include "client/controls/items/battle/BattleOutcomeRewardItemRenderer.h"

#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/texts/RTLLabel.h"
#include "core/constants/ResourceType.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void BattleOutcomeRewardItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSize(SIZE, SIZE);
}

void BattleOutcomeRewardItemRenderer::commitData() {
    AbstractTouchableListItemRenderer::commitData();
    disposeChildren();
    const auto& row = item<RewardRow>();
    setName(fmt::format("reward-{}", row.type));
    if (core::ResourceType::isBook(row.type))
        showBook(row.type);
    else
        showResource(row);
}

void BattleOutcomeRewardItemRenderer::showBook(int type) {
    const auto book = OpenBookOverlay::factory().buildArmatureDisplay(std::to_string(type));
    book->setPosition(SIZE / 2, SIZE / 2);
    book->setScale(0.8);
    book->stopAt("appear", 1);
    addChild(book);
}

void BattleOutcomeRewardItemRenderer::showResource(const RewardRow& row) {
    // Notes come this way too: type -1 looks up "res--1". The picture sits 30 above the centre,
    // 0.15 of 200, which leaves room for the text below.
    add<ImageLoader>(getTexture(fmt::format("res-{}", row.type)), Anchor::center(0, -0.15 * SIZE));
    if (row.isNote())
        add<RTLLabel>({.text = StrUtils::getNumber(row.note), .fontSize = 0.5}, Anchor::center(0, 80))->setAlpha(0.7);
    else
        add<RTLLabel>({.text = StrUtils::getNumber(row.count), .direction = TextDirection::Ltr}, Anchor::center(0, 60));
}

} // namespace client
