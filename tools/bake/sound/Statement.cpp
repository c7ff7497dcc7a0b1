/*
 * Splits a text into statements of a keyword, words, options and steps, without knowing what they
 * mean. readStatements does the splitting, and the take methods later hand out options by name and
 * remove them. Whatever a reader leaves in options is therefore something it did not ask for.
 */
#include "sound/Statement.h"

#include "common/Parsing.h"

#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

void append(Statement& statement, const std::string& word) {
    // The first "|" switches to steps for the rest of the statement, so names and options have to
    // stand before it. The "|" itself is kept as a step.
    if (word == "|" || !statement.steps.empty()) {
        statement.steps.push_back(word);
    } else if (const auto equals = word.find('='); equals != std::string::npos) {
        statement.options[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
        statement.words.push_back(word);
    }
}

} // namespace

std::string Statement::take(const std::string& option, const std::string& fallback) {
    const auto entry = options.extract(option);
    return entry ? entry.mapped() : fallback;
}

double Statement::take(const std::string& option, double fallback) {
    const auto entry = options.extract(option);
    return entry ? toNumber(entry.mapped()) : fallback;
}

Glide Statement::take(const std::string& option, Glide fallback) {
    const auto entry = options.extract(option);
    if (!entry) {
        return fallback;
    }
    const std::string& text = entry.mapped();
    const auto arrow = text.find('>');
    // "200>50" glides from 200 to 50. Without an arrow substr takes the whole text, and "800"
    // stays at 800 throughout.
    const double from = toNumber(text.substr(0, arrow));
    const double to = arrow == std::string::npos ? from : toNumber(text.substr(arrow + 1));
    // A glide by equal intervals multiplies its value, which cannot start from or arrive at 0.
    if (from <= 0 || to <= 0) {
        throw std::runtime_error(option + " must be above 0");
    }
    return {from, to};
}

std::vector<Statement> readStatements(const std::string& text) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        bool first = true;
        // A "#" begins a comment only at the start of a word, so the note "F#3" survives.
        for (std::string word; words >> word && !word.starts_with('#'); first = false) {
            // A line that starts with "|" continues the statement above, which keeps the number of
            // its own first line. With nothing above, "|" becomes a keyword, which the recipe
            // reader rejects.
            if (first && (word != "|" || statements.empty())) {
                Statement& statement = statements.emplace_back();
                statement.line = number;
                statement.keyword = word;
            } else {
                append(statements.back(), word);
            }
        }
    }
    return statements;
}

} // namespace bake::sound
