#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace platform {

class Bitmap;
class TexturePage;

/// A picture: a part of a page, which it keeps alive. Cheap to copy. The default texture is none and draws nothing.
class Texture {
public:
    Texture() = default;
    /// A page of its own, with `density` pixels to the unit.
    explicit Texture(Bitmap pixels, double density = 1);
    Texture(std::shared_ptr<TexturePage> page, Rect region, double density = 1);

    explicit operator bool() const { return page_ != nullptr; }
    /// In units, with the trimmed margins.
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    Size size() const { return size_; }

    /// This texture as what is left of a picture of `size` after trimming, in which it lay at `offset`; in units.
    Texture framed(Point offset, Size size) const;
    /// Another part of the same page, in pixels.
    Texture part(Rect region, double density = 1) const { return {page_, region, density}; }
    /// The same picture without its colours.
    Texture grey() const;

    TexturePage* page() const { return page_.get(); }
    /// The part of the page, in pixels.
    const Rect& region() const { return region_; }
    /// Where that part lies in the picture, in units.
    const Rect& content() const { return content_; }
    bool isGrey() const { return grey_; }

    bool operator==(const Texture&) const = default;

private:
    std::shared_ptr<TexturePage> page_;
    Rect region_;
    Rect content_;
    Size size_;
    bool grey_ = false;
};

} // namespace platform
