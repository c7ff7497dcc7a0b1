/*
 * Both texture setters and the state setter store their value and then `refresh`, which alone
 * picks what is shown.
 */
#include "platform/toolkit/ImageSkin.h"

namespace platform {

void ImageSkin::setDefaultTexture(Texture texture) {
    default_ = std::move(texture);
    refresh();
}

void ImageSkin::setTextureForState(std::string_view state, Texture texture) {
    textures_[std::string(state)] = std::move(texture);
    refresh();
}

void ImageSkin::setState(std::string_view state) {
    state_ = state;
    refresh();
}

void ImageSkin::refresh() {
    const auto found = textures_.find(state_);
    // A stored texture that is empty counts as none and gives way to the default.
    setTexture(found != textures_.end() && found->second ? found->second : default_);
}

} // namespace platform
