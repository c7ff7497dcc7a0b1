/*
 * Converts text to numbers and XML to and from text, and turns the parsers' error codes into
 * exceptions with readable messages.
 */
#include "common/Parsing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace bake {

double toNumber(const std::string& text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character it cannot use, so "12px" would pass as 12 without
    // the test of the end.
    if (error != std::errc{} || end != last) {
        throw std::runtime_error("'" + text + "' is not a number");
    }
    return value;
}

pugi::xml_document parseXml(const std::string& source) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.data(), source.size()); !result) {
        // pugixml reports a byte offset; the newlines before it, plus one, give the line.
        const auto line = std::ranges::count(source.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        throw std::runtime_error("line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

std::string printXml(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace bake
