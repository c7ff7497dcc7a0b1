#include "client/controls/groups/Devider.h"

#include "client/themes/MainTheme.h"

namespace client {

void Devider::setColor(Color color) {
    color_ = color;
    setBackgroundSkin(makeSkin(MainTheme::quadSkin(), MainTheme::QUAD_SCALE9_GRID, color));
}

} // namespace client
