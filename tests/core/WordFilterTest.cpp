#include "core/utils/WordFilter.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(WordFilter, RefusesNamesHoweverTheyAreWritten) {
    for (const char* name : {"Admin1", "xrootx", "robot", "a  b", " abc", "abc ", "a\nb", "\u064E\u064E\u064E",
                             "مد\u064Aر", "\u0622دم\u0650ین"})
        EXPECT_FALSE(WordFilter::allowsName(name)) << name;
    for (const char* name : {"Mina", "Red Fox", "مینا"})
        EXPECT_TRUE(WordFilter::allowsName(name)) << name;
}

} // namespace
} // namespace core
