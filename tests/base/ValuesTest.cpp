/*
 * Pins down the edge cases of number conversion, UTF-16 counting, UTF-8 repair, percent encoding
 * and parsing.
 */
#include "base/Numbers.h"
#include "base/Text.h"

#include <climits>

#include <gmock/gmock.h>

namespace base {
namespace {

TEST(Numbers, RealsWrapAndHalvesRoundUp) {
    // Fractions are cut towards zero and the rest wraps modulo 2^32: 1e300 is a multiple of that,
    // hence 0.
    const std::pair<double, int> casts[] = {{-2.9, -2}, {0x1p31, INT_MIN}, {0x1p32 + 5, 5},
                                            {1e300, 0}, {NAN, 0},          {-INFINITY, 0}};
    for (const auto& [real, expected] : casts)
        EXPECT_EQ(toInt(real), expected) << real;
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(wrapAdd(INT_MAX, 1), INT_MIN);
}

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter) {
    EXPECT_EQ(utf16Length("aس😀"), 4);
    // The emoji takes two units, so a limit of 3 would split it and the prefix stops after 2.
    EXPECT_EQ(utf16Prefix("aس😀", 3), "aس");
    // Each byte of a malformed sequence becomes its own replacement character: two, three and one
    // here.
    EXPECT_EQ(validUtf8("a\xC0\x80س\xED\xA0\x80😀\xE2"), "a��س���😀�");
}

TEST(Text, APercentEncodedValueStaysInItsPlaceOfAnAddress) {
    EXPECT_EQ(percentEncode("com.a-b_c~1"), "com.a-b_c~1");
    EXPECT_EQ(percentEncode("a b&r=/?#%س"), "a%20b%26r%3D%2F%3F%23%25%D8%B3");
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseReal("-1.5e2"), -150);
    for (const char* text : {"", "12x", "+-1", "1.5", "99999999999"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
}

} // namespace
} // namespace base
