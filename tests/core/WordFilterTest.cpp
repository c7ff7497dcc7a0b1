#include "core/utils/WordFilter.h"

#include <gtest/gtest.h>

namespace core {
namespace {

/// Names that draw nothing, break their line or pass for another, as a hostile player would type them.
constexpr const char* UNSHOWABLE[] = {
    "\u200B\u200B\u200B\u200B", // zero-width spaces
    "\u2800\u2800\u2800\u2800", // braille blanks
    "\u115F\u115F\u115F\u115F", // Hangul fillers
    "\u0301\u0301\u0308\u0308", // marks with nothing to stand on
    "\u00A0\u00A0\u00A0\u00A0", // no-break spaces
    "x\u2028y\u2028z",          // three lines
    "Sa\u200Dra",               // a joiner inside
    "Sa\u200Cra",               // a non-joiner outside Persian words
    "\u200C\u200C\u200C\u200C", // non-joiners alone
    "\u0639\u0644\u06CC\u200C", // a non-joiner at the end
    "a\tb",
    "\xFF\xFE"
    "ab", // no UTF-8
};

TEST(WordFilter, RefusesNamesHoweverTheyAreWritten) {
    for (const char* name : {"Admin1", "xrootx", "robot", "a  b", " abc", "abc ", "a\nb", "\u064E\u064E\u064E",
                             "مد\u064Aر", "\u0622دم\u0650ین"})
        EXPECT_FALSE(WordFilter::allowsName(name)) << name;
    for (const char* name : {"Mina", "Red Fox", "مینا", "Sara", "سارا", "Zoë", "Nazanin", "نازنین", "Reza 7",
                             "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"})
        EXPECT_TRUE(WordFilter::allowsName(name)) << name;
}

TEST(WordFilter, ANameMustShowAndKeepToItsLine) {
    for (const char* name : UNSHOWABLE) {
        EXPECT_FALSE(WordFilter::isShowable(name)) << name;
        EXPECT_FALSE(WordFilter::allowsName(name)) << name;
    }
    // Persian writes a compound name with a non-joiner between its words.
    for (const char* name :
         {"Sara", "سارا", "x", "!", "\u00A0x", "e\u0301", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"})
        EXPECT_TRUE(WordFilter::isShowable(name)) << name;
}

TEST(WordFilter, LookAlikeLettersDoNotHideAForbiddenWord) {
    for (const char* name : {"\u0391dmin", // Greek capital alpha
                             "\u0410dmin", // Cyrillic capital a
                             "r00t", "b\u03BFt", "\uFF41\uFF44\uFF4D\uFF49\uFF4E", "s\u0435x"})
        EXPECT_FALSE(WordFilter::allowsName(name)) << name;
}

} // namespace
} // namespace core
