#include "platform/display/Primer.h"

#include "platform/display/Painter.h"
#include "platform/display/TexturePage.h"

#include <utility>

namespace platform {

void Primer::prime(Texture texture, bool withMipmaps) {
    if (!texture)
        return;
    texture.page()->mipmaps = withMipmaps ? TexturePage::Mipmaps::Wanted : TexturePage::Mipmaps::Never;
    waiting_.push_back(std::move(texture));
    requestRedraw();
}

void Primer::render(Painter& painter) {
    for (const Texture& texture : waiting_)
        painter.prime(*texture.page());
    // The list points to the pages, so they are let go only at the next picture.
    listed_ = std::exchange(waiting_, {});
}

} // namespace platform
