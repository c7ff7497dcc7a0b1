#pragma once

#include "sound/Notation.h"
#include "sound/Recipe.h"
#include "sound/Statement.h"

#include <map>
#include <string>
#include <vector>

namespace bake::sound {

/// Reads recipe files. Instruments and phrases stay known from one file to the next.
class RecipeReader {
public:
    /// The effects and tunes of one file. A fault is thrown with its line and the reason.
    std::vector<Recipe> read(const std::string& text);

private:
    void apply(Statement& statement);
    void beginRecipe(Statement& statement);
    void setChords(const Statement& statement);
    void addPart(Statement& statement);
    void addLayer(Statement& statement);
    std::vector<Bar> barsOf(const Statement& statement) const;
    Recipe& currentRecipe();

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, std::vector<Bar>> phrases_;
    std::vector<Recipe> recipes_;
    std::string openInstrument_; ///< The instrument that takes the next layers; empty within a recipe.
    Score score_;
};

} // namespace bake::sound
