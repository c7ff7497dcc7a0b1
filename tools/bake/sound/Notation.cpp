/*
 * Turns written steps into notes with times in seconds and frequencies in hertz. playBars walks
 * the bars and gives each step a position counted in bars from the start of the tune. notesOf uses
 * that position twice: timeOf makes it a start time, and chordAt finds the chord that chord steps
 * refer to. Lengths are not known when a note is made, so playBars fills them in as it moves on.
 */
#include "sound/Notation.h"

#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr int OCTAVE = 12;
constexpr int EIGHTHS_IN_A_BAR = 8;
constexpr double SOFT_HIT = 0.45;
constexpr double OFF_BEAT_STRENGTH = 0.85;

/// Semitones above C of a name's letter and accidental, and the rest of the name.
std::pair<int, std::string> splitName(const std::string& name) {
    // The index in the string is the semitone, with blanks standing for the black keys: D is found
    // at 2 and F at 5.
    const auto semitone = name.empty() ? std::string::npos : std::string("C D EF G A B").find(name[0]);
    if (semitone == std::string::npos) {
        throw std::runtime_error("'" + name + "' is no note or chord");
    }
    // For a name of one letter, name[1] is the terminating null character, which a std::string
    // lets us read.
    const int shift = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return {static_cast<int>(semitone) + shift, name.substr(shift == 0 ? 1 : 2)};
}

int intoOctave(int key, int lowest) {
    // The remainder is taken twice because % keeps the sign of a negative number. Key 9 with
    // lowest 48 gives -39 % 12 = -3, then 9, and so 57.
    return lowest + ((key - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

/// Root, third and fifth of the chord that sounds at a position, which is counted in bars.
std::array<int, 3> chordAt(const Score& score, double position, int lowestRoot) {
    const auto index = static_cast<std::size_t>(position);
    if (index >= score.chords.size()) {
        throw std::runtime_error("a chord step has no chord to follow");
    }
    const Bar& bar = score.chords[index];
    // The chords of a bar share it evenly: position 2.5 in a bar of two chords picks the second
    // one. The bar must not be empty.
    const auto& name = bar[static_cast<std::size_t>((position - std::floor(position)) * std::ssize(bar))];
    const auto [semitone, quality] = splitName(name);
    if (!quality.empty() && quality != "m") {
        throw std::runtime_error("'" + name + "' is neither a major nor a minor chord");
    }
    const int root = intoOctave(semitone, lowestRoot);
    return {root, root + (quality == "m" ? 3 : 4), root + 7};
}

std::vector<int> keysOf(const std::string& symbol, const Score& score, double position, int lowestRoot) {
    if (symbol == "c") {
        // Folding every tone into one octave picks the inversion that moves least from chord to chord.
        const auto [root, third, fifth] = chordAt(score, position, lowestRoot);
        // With a lowest root of 48, F major gives 53, 57 and 48, as its fifth at 60 is folded
        // down.
        return {root, intoOctave(third, lowestRoot), intoOctave(fifth, lowestRoot)};
    }
    if (symbol.size() == 1 && std::isdigit(static_cast<unsigned char>(symbol[0]))) {
        // The added 2 makes digit 0 work without negative remainders. 1 becomes 3, the root in its
        // own octave; 4 becomes 6, the root an octave up; 0 becomes 2, the fifth an octave down.
        const int tone = symbol[0] - '0' + 2;
        return {chordAt(score, position, lowestRoot)[tone % 3] + (tone / 3 - 1) * OCTAVE};
    }
    return {keyOf(symbol)};
}

double timeOf(double position, const Score& score) {
    const double eighths = position * EIGHTHS_IN_A_BAR;
    // 0 on even eighths, 1 on odd ones and linear between them, so finer steps are stretched along
    // with the swing. With a swing of 0.2 and a bar of 2 seconds, the first off-beat moves from
    // 0.25 to 0.3 seconds.
    const double lateness = 1 - std::abs(std::fmod(eighths, 2) - 1);
    return (eighths + lateness * score.swing) / EIGHTHS_IN_A_BAR * score.barLength;
}

std::vector<Note> notesOf(const std::string& step, double position, const Score& score, const Placement& placement) {
    const double start = timeOf(position, score);
    if (step == "x" || step == "o") {
        // The frequency stays at its default of 1, so the pitches of a drum's layers count as
        // hertz.
        return {{.start = start, .strength = step == "x" ? 1 : SOFT_HIT}};
    }
    // Comparing with exactly 0 works because quarters of a bar have exact binary values.
    const bool onBeat = std::fmod(position * EIGHTHS_IN_A_BAR, 2) == 0;
    std::vector<Note> notes;
    std::istringstream symbols(step);
    for (std::string symbol; std::getline(symbols, symbol, '+');) {
        for (const int key : keysOf(symbol, score, position, placement.lowestRoot)) {
            // Key 69 is the A at 440 Hz, and 12 keys double the frequency.
            notes.push_back({.start = start,
                             .frequency = 440 * std::exp2((key + placement.transpose - 69.0) / OCTAVE),
                             .strength = onBeat ? 1 : OFF_BEAT_STRENGTH});
        }
    }
    return notes;
}

} // namespace

int keyOf(const std::string& name) {
    const auto [semitone, octave] = splitName(name);
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) {
        throw std::runtime_error("the note '" + name + "' needs an octave");
    }
    // Octave 4 starts at (4 + 1) * 12 = 60. Just one digit is accepted, so the octaves run from 0
    // to 9.
    return (octave[0] - '0' + 1) * OCTAVE + semitone;
}

std::vector<Note> playBars(const std::vector<Bar>& bars, const Score& score, const Placement& placement) {
    std::vector<Note> notes;
    // Index of the first note still sounding. It is declared outside the loops so that a hold can
    // reach across a bar line.
    std::size_t firstSounding = 0;
    for (int index = 0; index < placement.barCount; ++index) {
        const Bar& bar = bars[index % bars.size()];
        const auto positionOf = [&](std::size_t step) {
            return placement.firstBar + index + static_cast<double>(step) / static_cast<double>(bar.size());
        };
        for (std::size_t step = 0; step < bar.size(); ++step) {
            if (bar[step] != "-") {
                // Set before the new notes are added, so it covers the whole chord. On a rest
                // nothing is added and the range below is empty, which ends the earlier notes.
                firstSounding = notes.size();
            }
            if (bar[step] != "-" && bar[step] != ".") {
                const auto struck = notesOf(bar[step], positionOf(step), score, placement);
                notes.insert(notes.end(), struck.begin(), struck.end());
            }
            for (std::size_t held = firstSounding; held < notes.size(); ++held) {
                // The end is the start of the next step, swing included. In "C4 - ." the first two
                // steps each set the length of C4, and the second makes it last for both.
                notes[held].length = timeOf(positionOf(step + 1), score) - notes[held].start;
            }
        }
    }
    return notes;
}

} // namespace bake::sound
