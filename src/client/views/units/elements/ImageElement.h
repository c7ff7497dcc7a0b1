#pragma once

#include "client/views/units/elements/IElement.h"
#include "platform/display/Image.h"

namespace client {

/// A still picture for the units' layer.
class ImageElement : public platform::Image, public IElement {
public:
    ImageElement(base::Weak<core::Unit> owner, platform::Texture texture)
        : Image(std::move(texture)), IElement(std::move(owner)) {}
};

} // namespace client
