/*
 * Builds two mirrored halves, each a dark panel, a picture and a coloured label, and writes both
 * scores into the labels.
 */
#include "client/controls/battle/BattleScoreBoard.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void BattleScoreBoard::setUp() {
    IBattleBoard::setUp();
    setSize(80, 500);
    alliseLabel_ = addScore("own-score", 0x017FDA, 1, 195);
    axisLabel_ = addScore("enemy-score", 0xFF3333, -1, 185);
    // Has to come last, since it writes into both labels at once.
    update(0, 0);
}

Ref<ShadowLabel> BattleScoreBoard::addScore(std::string name, Color color, int direction, double labelOffset) {
    // The sign of `direction` mirrors each offset about the middle. The panel stands 180 off and
    // half its height is 70, so it ends at 250, the edge of the 500 high board.
    add<ImageLoader>({.source = MainTheme::roundMediumInnerSkin(),
                      .scale9Grid = MainTheme::ROUND_MEDIUM_SCALE9_GRID,
                      .color = 0,
                      .alpha = 0.7},
                     Anchor{.left = 0, .right = 0, .centerY = 180 * direction, .height = 140});
    add<ImageLoader>(getTexture("res-17"), Anchor{.centerX = -10, .centerY = 115 * direction, .height = 70});
    const auto label = add<ShadowLabel>({.color = color, .fontSize = 1.2}, Anchor::center(-8, labelOffset * direction));
    label->setName(std::move(name));
    return label;
}

void BattleScoreBoard::update(int allise, int axis) {
    alliseLabel_->setText(StrUtils::getNumber(allise));
    axisLabel_->setText(StrUtils::getNumber(axis));
}

} // namespace client
