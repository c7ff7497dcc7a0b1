#include "client/controls/groups/TileBackground.h"

#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

#include <utility>

namespace client {

void TileBackground::initialize() {
    VornsLayout::initialize();
    if (options_.backgroundColor)
        setBackgroundSkin(makeSkin(MainTheme::quadSkin(), MainTheme::QUAD_SCALE9_GRID, *options_.backgroundColor));

    pattern_ = add<Image>(getTexture(options_.image));
    pattern_->setTileSize(pattern_->texture().size());
    pattern_->setAlpha(0.1);
    pattern_->setX(-pattern_->texture().width());
    if (options_.movingSpeed != 0)
        everyFrame([this](double) { drift(); });

    if (options_.hasInnerShadow)
        add<ImageLoader>({.source = getTexture("radial-gradient-shadow"),
                          .scale9Grid = Rect{2, 2, 12, 12},
                          .color = 0x000022,
                          .alpha = 0.6},
                         Anchor::fill());
}

void TileBackground::layoutChildren() {
    VornsLayout::layoutChildren();
    // One spare tile lies beyond the left and the bottom edge, for the drift to bring in; the size is that of the
    // first layout, whatever the widget's size later. A layout before the widget has a size of its own does not
    // count: a screen pushed while its navigator waits for its own layout is laid out once at no size at all.
    if (sized_ || width() <= 0 || height() <= 0)
        return;
    sized_ = true;
    const Size tile = pattern_->texture().size();
    pattern_->setSize(width() + tile.width, height() + tile.height);
}

void TileBackground::drift() {
    // A pattern that has slid a whole tile goes back to where it started, then takes this frame's step.
    const Size tile = pattern_->texture().size();
    const Point at = pattern_->position();
    pattern_->setPosition((at.x > 0 ? -tile.width : at.x) + options_.movingSpeed,
                          (at.y < -tile.height ? 0 : at.y) - options_.movingSpeed);
}

} // namespace client
