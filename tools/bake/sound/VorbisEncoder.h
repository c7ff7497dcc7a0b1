#pragma once

#include "sound/Audio.h"

#include <string>

namespace bake::sound {

/// The bytes of an Ogg Vorbis file. It decodes to exactly as many samples, so a loop has no gap.
std::string encodeVorbis(const Audio& audio);

} // namespace bake::sound
