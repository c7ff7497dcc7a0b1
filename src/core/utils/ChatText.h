#pragma once

#include <string>
#include <string_view>

/// What a chat text may hold, by the client and the server alike.
namespace core::ChatText {

/// Whether the text layout starts a new line after this character: "\n", "\r", U+2028 and U+2029. "\r\n" is one
/// break. The other breaks of Unicode's rules are control characters, which no chat text keeps.
bool isLineBreak(char32_t character);

/// The lines as every screen shows them, at least 1.
int countLines(std::string_view text);
/// Every line break, "\r\n" as one, replaced by `separator`.
std::string joinLines(std::string_view text, std::string_view separator);
/// What follows the last line break; the whole text without one.
std::string_view lastLine(std::string_view text);

/// NUL and the other C0 and C1 control characters, and DEL, but for "\n" and "\r", which a chat text may keep.
bool isControl(char32_t character);
bool hasControls(std::string_view text);
/// The text without them. Invalid bytes become U+FFFD.
std::string withoutControls(std::string_view text);

} // namespace core::ChatText
