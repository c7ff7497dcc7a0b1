/*
 * Splits markup into plain text and coloured byte ranges in one pass from left to right. At each
 * position the parser tries an escape, then an opening tag, then a closing tag, and otherwise
 * copies one byte. What has been written out is not read again, so "&amp;lt;" becomes the text
 * "&lt;" and not "<".
 */
#include "platform/text/StyledText.h"

#include "base/Text.h"

#include <charconv>
#include <optional>
#include <utility>

namespace platform {
namespace {

bool skip(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix))
        return false;
    rest.remove_prefix(prefix.size());
    return true;
}

std::optional<char> readEscape(std::string_view& rest) {
    static constexpr std::pair<std::string_view, char> escapes[] = {{"<br>", '\n'}, {"<br/>", '\n'}, {"<br />", '\n'},
                                                                    {"&lt;", '<'},  {"&gt;", '>'},   {"&amp;", '&'}};
    for (const auto& [written, meant] : escapes)
        if (skip(rest, written))
            return meant;
    return std::nullopt;
}

// Works on a copy and moves `rest` only once the whole tag has matched, so a broken tag is left
// untouched and ends up as text.
std::optional<Color> readColorTag(std::string_view& rest) {
    constexpr std::size_t DIGITS = 6;
    std::string_view tag = rest;
    if (!(skip(tag, "<font color=\"#") || skip(tag, "<font color='#")) || tag.size() < DIGITS)
        return std::nullopt;

    Color color = 0;
    // The parse must use up all six digits; "12345g" stops after five and is refused.
    if (std::from_chars(tag.data(), tag.data() + DIGITS, color, 16).ptr != tag.data() + DIGITS)
        return std::nullopt;
    tag.remove_prefix(DIGITS);
    if (!(skip(tag, "\">") || skip(tag, "'>")))
        return std::nullopt;
    rest = tag;
    return color;
}

} // namespace

StyledText parseMarkup(std::string_view markup) {
    StyledText styled;
    // Indices into `spans` of the tags still open, innermost last; pointers would break when the
    // vector grows.
    std::vector<std::size_t> open;
    const auto closeSpan = [&] {
        styled.spans[open.back()].end = styled.text.size();
        open.pop_back();
    };

    while (!markup.empty()) {
        if (const auto character = readEscape(markup)) {
            styled.text += *character;
        } else if (const auto color = readColorTag(markup)) {
            open.push_back(styled.spans.size());
            // Spans are stored in the order of opening, so a nested colour comes after the one
            // around it and wins. `end` is set by `closeSpan`.
            styled.spans.push_back({.begin = styled.text.size(), .color = *color});
        } else if (!open.empty() && skip(markup, "</font>")) {
            closeSpan();
        } else {
            styled.text += markup.front();
            markup.remove_prefix(1);
        }
    }
    // Tags that were never closed reach to the end of the text.
    while (!open.empty())
        closeSpan();
    return styled;
}

std::string shapeable(std::string_view text) {
    // The length is given because a plain "\0" literal would convert to an empty view.
    return base::replaceAll(base::validUtf8(text), std::string_view("\0", 1), "\uFFFD");
}

} // namespace platform
