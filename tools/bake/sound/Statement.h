#pragma once

#include "sound/Recipe.h"

#include <map>
#include <string>
#include <vector>

namespace bake::sound {

/// One statement of a recipe file: `keyword word... option=value... | step step...`.
/// A line that starts with a bar continues the steps of the statement above it.
struct Statement {
    int line = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::vector<std::string> steps; ///< From the first bar line on, bar lines included.

    /// Each `take` removes the option, so that what is left at the end is known to be misspelt.
    std::string take(const std::string& option, const std::string& fallback);
    double take(const std::string& option, double fallback);
    /// Reads "800" or "800>200".
    Glide take(const std::string& option, Glide fallback);
};

/// Splits a recipe file into statements; a word that starts with '#' begins a comment.
std::vector<Statement> readStatements(const std::string& text);

} // namespace bake::sound
