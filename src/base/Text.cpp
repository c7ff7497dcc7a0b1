/*
 * Decodes, encodes and cuts UTF-8 text and parses numbers. The length, prefix and repair functions
 * walk the text through `nextCodePoint`, which moves forward by at least one byte whatever it
 * meets, so their loops end on any input. Searching and splitting work on plain bytes.
 */
#include "base/Text.h"

#include <charconv>

#include <fmt/core.h>

namespace base {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

int unitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Stopping early means trailing text, as in "12a", and counts as failure.
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Leads below 0xC2 are stray continuation bytes or overlong forms. On failure `position` has
    // passed only the lead, so the bytes after it are read afresh: 0xE2 followed by "A" gives
    // U+FFFD and then "A".
    if (lead < 0xC2 || lead > 0xF4 || position + following > text.size())
        return REPLACEMENT;

    char32_t codePoint = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Rejects longer spellings than needed: E0 80 80 decodes to 0, below the 0x800 that three
    // bytes require.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest[following] || codePoint > 0x10FFFF || surrogate)
        return REPLACEMENT;
    position += following;
    return codePoint;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    const int following = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : codePoint >= 0x80 ? 1 : 0;
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has 2 following bytes: 0xE0 | 2 gives E2, then shifts 6 and 0 give 82 and AC. ASCII
    // starts at shift -6 and skips the loop.
    text += static_cast<char>(leads[following] | codePoint >> (6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        appendCodePoint(valid, nextCodePoint(text, position));
    return valid;
}

int utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t position = 0; position < text.size();)
        units += unitsOf(nextCodePoint(text, position));
    return units;
}

std::string_view utf16Prefix(std::string_view text, int units) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const int needed = unitsOf(nextCodePoint(text, position));
        // A character of two units is never split: with one unit left, it is left out whole.
        if (needed > units)
            return text.substr(0, start);
        units -= needed;
    }
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 without moving on, so it leaves the text in one piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes after each match, so `to` is not scanned again: "aaa" with "aa" to "a"
    // gives "aa".
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // Each byte is escaped by itself, so U+00E9 becomes "%C3%A9"; the cast keeps bytes from
        // 0x80 up from formatting as negative numbers.
        if (plain.find(byte) != plain.npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<double> parseReal(std::string_view text) {
    return parse<double>(text);
}

} // namespace base
