#pragma once

#include "sound/Audio.h"
#include "sound/Recipe.h"

namespace bake::sound {

/// The loudness of an effect's loudest moment, and how long a moment is, in seconds.
inline constexpr double EFFECT_LOUDNESS = -15;
inline constexpr double EFFECT_MOMENT = 0.12;
/// The loudness of a whole tune. The game plays music twice as strongly as effects, which must still stand out.
inline constexpr double TUNE_LOUDNESS = -24;

/// Plays a recipe and brings it to its loudness: an effect in mono, a tune as a seamless stereo loop.
Audio mix(const Recipe& recipe);

} // namespace bake::sound
