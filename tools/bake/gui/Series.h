#pragma once

#include <string>
#include <vector>

namespace bake {

/// A picture that is yet to be drawn.
struct Drawing {
    std::string name;
    std::string svg;
};

/// The drawings that one source stands for: itself, or a numbered series when its root holds
///
///     <series first="00" last="11"><paint>red green blue</paint></series>
///
/// Each member is named by the source, "-" and its number, which is padded to the length of `first`.
/// In it "{n}" is the number, and "{paint}" is the next of that element's words, taken round and round.
/// Several series in one source give the members of each in turn, each with its own choices.
std::vector<Drawing> expandSeries(const Drawing& source);

} // namespace bake
