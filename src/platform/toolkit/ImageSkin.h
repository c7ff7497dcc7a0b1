#pragma once

#include "platform/display/Image.h"

#include <map>

namespace platform {

/// An image with a texture for each named state of the control that it dresses.
class ImageSkin : public Image {
public:
    explicit ImageSkin(Texture defaultTexture, std::optional<Rect> scale9Grid = {})
        : Image(defaultTexture, scale9Grid), default_(std::move(defaultTexture)) {}

    void setDefaultTexture(Texture texture);
    void setTextureForState(std::string_view state, Texture texture);
    /// A state without a texture of its own shows the default one.
    void setState(std::string_view state);

private:
    void refresh();

    Texture default_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::string state_;
};

} // namespace platform
