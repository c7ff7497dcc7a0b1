/*
 * Reads numbers leniently: both readers strip the blanks and one sign through `takeSign`, parse
 * what is left, and apply the sign last.
 */
#include "core/utils/TextForm.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <charconv>
#include <limits>

namespace core::TextForm {

namespace {

/// Takes the blanks and the sign off the front, and tells whether it was a minus.
bool takeSign(std::string_view& text) {
    text = base::trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

} // namespace

int readInt(std::string_view text) {
    const bool negative = takeSign(text);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    const int radix = hexadecimal ? 16 : 10;

    int value = 0;
    // Going digit by digit lets an overlong number wrap instead of failing as a whole. "12ab"
    // stops at "a" and gives 12.
    for (const char& character : text.substr(hexadecimal ? 2 : 0)) {
        unsigned digit = 0;
        if (std::from_chars(&character, &character + 1, digit, radix).ec != std::errc())
            break;
        value = base::wrap(std::int64_t{value} * radix + digit);
    }
    return negative ? base::wrapSub(0, value) : value;
}

double readReal(std::string_view text) {
    const bool negative = takeSign(text);
    double value = std::numeric_limits<double>::quiet_NaN();
    // This check keeps out "inf", "nan" and a second sign, which `from_chars` would accept. When
    // it reads nothing, as for a lone ".", the value stays not-a-number.
    if (text.find_first_of("0123456789.") == 0)
        std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

} // namespace core::TextForm
