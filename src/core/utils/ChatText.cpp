/*
 * Walks UTF-8 text one code point at a time to count, join or cut its lines and to find or drop
 * control characters. `nextCodePoint` moves the position forward itself, so the loops have no step
 * of their own. The counting and joining walks also carry the previous character along.
 */
#include "core/utils/ChatText.h"

#include "base/Text.h"

namespace core::ChatText {

bool isLineBreak(char32_t character) {
    switch (character) {
    case U'\n':
    case U'\r':
    case U'\u2028':
    case U'\u2029': return true;
    default: return false;
    }
}

int countLines(std::string_view text) {
    int lines = 1;
    char32_t previous = 0;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = base::nextCodePoint(text, position);
        // A "\n" right after "\r" belongs to the break already counted: "a\r\nb" gives 2 lines,
        // but "a\n\rb" gives 3.
        if (isLineBreak(character) && !(character == U'\n' && previous == U'\r'))
            ++lines;
        previous = character;
    }
    return lines;
}

std::string joinLines(std::string_view text, std::string_view separator) {
    std::string joined;
    char32_t previous = 0;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = base::nextCodePoint(text, position);
        if (!isLineBreak(character))
            base::appendCodePoint(joined, character);
        else if (!(character == U'\n' && previous == U'\r'))
            joined += separator;
        previous = character;
    }
    return joined;
}

std::string_view lastLine(std::string_view text) {
    std::size_t start = 0;
    // The position is already past the break when it is stored, so a text that ends in a break
    // gives an empty view. The result points into `text` and lives no longer than it.
    for (std::size_t position = 0; position < text.size();)
        if (isLineBreak(base::nextCodePoint(text, position)))
            start = position;
    return text.substr(start);
}

bool isControl(char32_t character) {
    if (character == U'\n' || character == U'\r')
        return false;
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool hasControls(std::string_view text) {
    for (std::size_t position = 0; position < text.size();)
        if (isControl(base::nextCodePoint(text, position)))
            return true;
    return false;
}

std::string withoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        if (const char32_t character = base::nextCodePoint(text, position); !isControl(character))
            base::appendCodePoint(kept, character);
    return kept;
}

} // namespace core::ChatText
