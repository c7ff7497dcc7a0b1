#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace bake::sound {

/// One note of an instrument, from silence to silence. The same note always gives the same samples.
Samples playNote(const Instrument& instrument, double frequency, double length);

} // namespace bake::sound
