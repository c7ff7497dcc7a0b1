#pragma once

#include <string_view>

/// The lenient number reading of the rules' text forms: blanks and a sign may come first, and reading stops at the
/// first character that does not belong to the number.
namespace core::TextForm {

/// Decimal, or hexadecimal after "0x"; wraps at 32 bits. 0 when the text does not begin with a number.
int readInt(std::string_view text);
/// Not-a-number when the text does not begin with a number.
double readReal(std::string_view text);

} // namespace core::TextForm
