/*
 * Turns indented text into a tree of statements and reads their words and options as checked
 * values. Statement::parse cuts comments, measures the indent and hangs each line, split by
 * parseLine, under the latest statement one level up. The option readers all go through numbers,
 * and errors go through fail, which puts the place in front.
 */
#include "rigs/Statement.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace bake::rigs {
namespace {

constexpr size_t INDENT = 2;
constexpr int MAX_COUNT = 2048;

Statement parseLine(const std::string& line, std::string place) {
    Statement statement;
    statement.place = std::move(place);
    std::istringstream tokens(line);
    tokens >> statement.keyword;
    for (std::string token; tokens >> token;) {
        // Only the first equals sign splits, so a=b=c sets a to "b=c".
        const size_t equals = token.find('=');
        if (equals == std::string::npos) {
            statement.words.push_back(token);
        } else if (!statement.options.emplace(token.substr(0, equals), token.substr(equals + 1)).second) {
            statement.fail("\"" + token.substr(0, equals) + "\" is given twice");
        }
    }
    return statement;
}

size_t countOfNumbers(const std::string& text) {
    // An empty text counts as one number and is then refused by numbers, which finds none in it.
    return std::ranges::count(text, ',') + 1;
}

} // namespace

std::vector<Statement> Statement::parse(const std::string& text, const std::string& fileName) {
    std::vector<Statement> roots;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Without a # the search gives npos, and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        // Skipping \r makes a blank line with a Windows ending count as empty. A tab is not
        // skipped, so one in the indent stops the search and is reported below.
        const size_t indent = line.find_first_not_of(" \r");
        if (indent == std::string::npos) {
            continue;
        }

        Statement statement = parseLine(line, fileName + ":" + std::to_string(number));
        if (indent % INDENT != 0 || line[indent] == '\t') {
            statement.fail("indent by two spaces a level");
        }
        std::vector<Statement>* siblings = &roots;
        // Follows the last statement of each level: four spaces lead to the last root and then to
        // its last child. If that root has no child yet, the line is too deep and fails.
        for (size_t level = 0; level < indent / INDENT; ++level) {
            if (siblings->empty()) {
                statement.fail("indented too far");
            }
            siblings = &siblings->back().children;
        }
        siblings->push_back(std::move(statement));
    }
    return roots;
}

void Statement::fail(const std::string& reason) const {
    throw std::runtime_error(place + ": " + reason);
}

void Statement::allowOnly(const std::vector<std::string_view>& names) const {
    for (const auto& [name, value] : options) {
        if (std::ranges::find(names, name) == names.end()) {
            fail(keyword + " has no option \"" + name + "\"");
        }
    }
}

bool Statement::takeFlag(std::string_view flag) {
    // Later words move up, so take the flags before reading words by index.
    return std::erase(words, flag) > 0;
}

const std::string& Statement::word(size_t index) const {
    if (index >= words.size()) {
        fail(keyword + " needs more values");
    }
    return words[index];
}

std::vector<float> Statement::numbers(const std::string& text, size_t count) const {
    std::vector<float> values;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        float value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole item must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
        // which the last test refuses.
        if (error != std::errc{} || end != item.data() + item.size() || !std::isfinite(value)) {
            fail("\"" + item + "\" is not a number");
        }
        values.push_back(value);
    }
    if (values.size() != count) {
        fail("\"" + text + "\" should be " + std::to_string(count) + " number(s)");
    }
    return values;
}

Vec3 Statement::vector(const std::string& text) const {
    // Anything but a single number is held to three, so "1,2" fails. The middle index is 0 for one
    // value and 1 for three, so "2" gives 2, 2, 2.
    const std::vector<float> values = numbers(text, countOfNumbers(text) == 1 ? 1 : 3);
    return {values.front(), values[values.size() / 2], values.back()};
}

float Statement::numberOption(const std::string& name, float fallback) const {
    return options.contains(name) ? numbers(options.at(name), 1).front() : fallback;
}

int Statement::countOption(const std::string& name, int fallback) const {
    if (!options.contains(name)) {
        return fallback;
    }
    const float count = numberOption(name, 0);
    // Refuses 0 and 2.5 alike, so an option that was given can be used as a divisor. The fallback
    // is returned unchecked.
    if (count < 1 || count > MAX_COUNT || count != std::floor(count)) {
        fail("\"" + name + "\" should be a whole number from 1 to " + std::to_string(MAX_COUNT));
    }
    return static_cast<int>(count);
}

Vec3 Statement::vectorOption(const std::string& name, Vec3 fallback) const {
    return options.contains(name) ? vector(options.at(name)) : fallback;
}

Statement::Range Statement::rangeOption(const std::string& name, Range fallback) const {
    if (!options.contains(name)) {
        return fallback;
    }
    const std::string& text = options.at(name);
    // A single "0.5" becomes the range 0.5 to 0.5, as front and back are then the same element.
    const std::vector<float> values = numbers(text, countOfNumbers(text) == 1 ? 1 : 2);
    return {values.front(), values.back()};
}

} // namespace bake::rigs
