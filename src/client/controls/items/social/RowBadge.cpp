/*
 * Draws a plate in the given colour with a centred label and, where a name is given, an icon at
 * its end.
 */
#include "client/controls/items/social/RowBadge.h"

#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void RowBadge::setUp() {
    VornsLayout::setUp();
    setBackgroundSkin(makeSkin(MainTheme::roundSmallInnerSkin(), MainTheme::ROUND_SMALL_SCALE9_GRID, options_.color));
    // The icon's width of 56 and its distance of 8; the label is centred in what is left beside
    // it.
    const double iconRoom = options_.icon.empty() ? 0 : 64;
    label_ = add<ShadowLabel>({.align = TextAlign::Center}, Anchor{.start = 0, .end = iconRoom, .centerY = 0});
    if (!options_.icon.empty())
        add<ImageLoader>(getTexture(options_.icon), Anchor{.end = 8, .centerY = 0, .width = 56, .height = 56});
}

} // namespace client
