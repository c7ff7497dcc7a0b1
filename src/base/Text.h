#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. A byte that is not part of a valid sequence reads as U+FFFD.
namespace base {

/// Reads the character at byte `position`, which must lie inside `text`, and moves `position` past it.
char32_t nextCodePoint(std::string_view text, std::size_t& position);
void appendCodePoint(std::string& text, char32_t codePoint);
/// The text with every invalid byte replaced.
std::string validUtf8(std::string_view text);

/// The length as the rules count it, in UTF-16 units.
int utf16Length(std::string_view text);
/// The longest beginning of at most `units` UTF-16 units that ends between two characters.
std::string_view utf16Prefix(std::string_view text, int units);

/// The pieces between the separators, empty ones too: "" gives one piece and "a," two.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);
/// Changes ASCII letters only.
std::string toLower(std::string_view text);
/// Escapes all but letters, digits and "-._~", for use in a link.
std::string percentEncode(std::string_view text);

/// The decimal number that the whole text spells, white space around it aside; none if it is no number or too large.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseReal(std::string_view text);

} // namespace base
