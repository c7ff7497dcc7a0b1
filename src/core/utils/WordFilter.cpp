#include "core/utils/WordFilter.h"

#include "base/Text.h"

#include <algorithm>

namespace core::WordFilter {

namespace {

constexpr std::u32string_view VOWEL_MARKS = U"\u064E\u0650\u064F\u0652\u0651\u0670\u0653\u06E2\u06ED\u06DA"
                                            U"\u06D6\u06D7\u06E6\u06D9\u06D8\u06DC\u064B\u064D\u064C\u06E5";

constexpr std::string_view FORBIDDEN[] = {"  ",   "admin", "super-", "root",    "manager", "bot",  "sex",   "vesk",
                                          "esk",  "ves",   "ve ",    "tamblet", "vex",     "holm", "ادمین", "سازنده",
                                          "مدیر", "بات",   "کیر",    "کون",     "جنده",    "وسک",  "تمبلت"};

char32_t persianForm(char32_t letter) {
    switch (letter) {
    case U'\u0625':
    case U'\u0623':
    case U'\u0671':
    case U'\u0622': return U'\u0627'; // alef
    case U'\u0629': return U'\u0647'; // heh
    case U'\u0624': return U'\u0648'; // waw
    case U'\u064A':
    case U'\u0649': return U'\u06CC'; // yeh
    case U'\u0643': return U'\u06A9'; // keheh
    default: return letter;
    }
}

} // namespace

std::string getSimpleString(std::string_view text) {
    std::string simple;
    for (std::size_t position = 0; position < text.size();)
        if (const char32_t letter = base::nextCodePoint(text, position); VOWEL_MARKS.find(letter) == VOWEL_MARKS.npos)
            base::appendCodePoint(simple, persianForm(letter));
    return simple;
}

bool allowsName(std::string_view name) {
    const std::string simple = getSimpleString(base::toLower(name));
    const auto contains = [&](std::string_view piece) { return simple.find(piece) != std::string::npos; };
    return !simple.empty() && !simple.starts_with(' ') && !simple.ends_with(' ') &&
           std::ranges::none_of(simple, [](unsigned char byte) { return byte < ' '; }) &&
           std::ranges::none_of(FORBIDDEN, contains);
}

} // namespace core::WordFilter
