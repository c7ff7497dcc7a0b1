/*
 * Shows the name that the constructor stored with `setName`, and beneath it an icon and a number
 * when there are points to show.
 */
#include "client/controls/headers/AttendeeHeader.h"

#include "client/controls/texts/ShadowLabel.h"
#include "core/constants/ResourceType.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void AttendeeHeader::initialize() {
    VornsLayout::initialize();
    setTouchable(false);
    // A long name ends before the clock.
    add<ShadowLabel>({.text = name(), .align = TextAlign::Left, .fontSize = 1.2, .truncate = true},
                     Anchor{.top = 0, .left = 16, .width = 660});
    // The constructor's default of 0 ends here, as a negative number does, with the name alone.
    if (point_ <= 0)
        return;
    add<ImageLoader>(getTexture(fmt::format("res-{}", core::ResourceType::R2_POINT)),
                     Anchor{.top = 80, .left = 8, .width = 70});
    add<ShadowLabel>({.text = StrUtils::getNumber(point_), .align = TextAlign::Left, .fontSize = 0.9},
                     Anchor{.top = 80, .left = 80});
}

} // namespace client
