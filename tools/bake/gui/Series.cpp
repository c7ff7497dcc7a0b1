/*
 * Expands one SVG text into numbered copies by replacing marks in the text itself; the XML parser
 * serves just to find the series and its choices. Each copy starts from the untouched source, so
 * one member's values don't reach the next.
 */
#include "gui/Series.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

void fillIn(std::string& text, const std::string& name, const std::string& value) {
    const std::string mark = '{' + name + '}';
    // Goes on behind the inserted value, so a value that contains the mark itself can't keep the
    // loop running.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

std::string wordOf(pugi::xml_node choice, std::size_t turn) {
    std::istringstream text(choice.child_value());
    const std::vector<std::string> words(std::istream_iterator<std::string>{text}, {});
    if (words.empty()) {
        throw std::runtime_error(fmt::format("the series offers nothing for {}", choice.name()));
    }
    // With three words, turns 0 to 4 take words 0, 1, 2, 0 and 1.
    return words[turn % words.size()];
}

} // namespace

std::vector<Drawing> expandSeries(const Drawing& source) {
    pugi::xml_document document;
    const bool wellFormed = document.load_string(source.svg.c_str());
    const auto runs = document.child("svg").children("series");
    if (!wellFormed || runs.empty()) {
        return {source};
    }

    std::vector<Drawing> members;
    for (const pugi::xml_node series : runs) {
        // The length of the text counts, not the number: first="00" gives 2, so member 7 of a
        // source named coin is called coin-07.
        const std::size_t digits = std::string_view(series.attribute("first").value()).size();
        const int first = series.attribute("first").as_int();
        // Without a last number, the default of -1 lies below a first of 0 or more, which leads to
        // the error.
        const int last = series.attribute("last").as_int(-1);
        if (digits == 0 || last < first) {
            throw std::runtime_error("a series runs from its first to its last number");
        }
        for (int number = first; number <= last; ++number) {
            std::string svg = source.svg;
            fillIn(svg, "n", std::to_string(number));
            for (const pugi::xml_node choice : series.children()) {
                fillIn(svg, choice.name(), wordOf(choice, number - first));
            }
            members.push_back({fmt::format("{}-{:0{}}", source.name, number, digits), std::move(svg)});
        }
    }
    return members;
}

} // namespace bake
