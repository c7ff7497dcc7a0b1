#pragma once

#include "common/Image.h"

#include <string>
#include <string_view>

namespace bake {

/// The bytes of an 8-bit RGBA PNG file with straight alpha.
std::string encodePng(const Image& image);

/// Throws when the bytes are no PNG file.
Image decodePng(std::string_view bytes);

} // namespace bake
