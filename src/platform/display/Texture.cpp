/*
 * Builds texture values that pair a shared page with a pixel region and its place in units; the
 * variants copy the value and change a few fields, so no pixels are duplicated.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace platform {

Texture::Texture(Bitmap pixels, double density) {
    // The size must be read before the bitmap is moved into the page.
    const Rect whole(0, 0, pixels.width(), pixels.height());
    *this = Texture(std::make_shared<TexturePage>(std::move(pixels)), whole, density);
}

Texture::Texture(std::shared_ptr<TexturePage> page, Rect region, double density)
    : page_(std::move(page)),
      region_(region), content_{0, 0, region.width / density, region.height / density}, size_{content_.width,
                                                                                              content_.height} {}

Texture Texture::framed(Point offset, Size size) const {
    Texture result = *this;
    result.content_.x = offset.x;
    result.content_.y = offset.y;
    result.size_ = size;
    return result;
}

Texture Texture::grey() const {
    Texture result = *this;
    result.grey_ = true;
    return result;
}

} // namespace platform
