#pragma once

#include "sound/Recipe.h"

#include <string>
#include <vector>

namespace bake::sound {

/// The steps of one bar, which share its time evenly.
using Bar = std::vector<std::string>;

/// The frame that the parts of a recipe are played in.
struct Score {
    double barLength = 1; ///< Seconds.
    double swing = 0;     ///< How late the off-beat eighths come, as a share of an eighth.
    std::vector<Bar> chords;
};

/// Where a part plays. Its bars repeat until they fill the range.
struct Placement {
    int firstBar = 0;
    int barCount = 0;
    int lowestRoot = 48; ///< Chord steps put the root in the octave that starts at this key.
    int transpose = 0;
};

/// The key number of a name such as "C4" (60), "F#3" or "Bb5".
int keyOf(const std::string& name);

/// Turns steps into notes. A step is a note name, "-" (hold), "." (rest), "x" or "o" (a hard or soft drum hit),
/// "c" (the whole current chord) or a digit (one tone of it: 1 the root, 2 the third, 3 the fifth, 4 the octave,
/// and so on upwards; 0 the fifth below). "+" joins several of them.
std::vector<Note> playBars(const std::vector<Bar>& bars, const Score& score, const Placement& placement);

} // namespace bake::sound
