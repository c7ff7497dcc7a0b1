/*
 * Checks how chat text is split into lines, joined again and stripped of control characters. The
 * tables pair each text with its expected result, and a text counts as having controls exactly
 * when stripping would change it.
 */
#include "core/utils/ChatText.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

using namespace std::string_literals;

TEST(ChatText, CountsEveryBreakThatTheScreensMake) {
    std::string paragraphs;
    for (int count = 0; count < 100; ++count)
        paragraphs += "\u2029";
    // Only "\r\n" is a single break; "\n\r" is two and gives 3 lines. The last entry is the start
    // of a three-byte character that is cut short, which must be neither a break nor a reason to
    // read on past the end.
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {"one line", 1},
        {"a\nb", 2},
        {"a\rb", 2},
        {"a\r\nb", 2},
        {"a\n\rb", 3},
        {"a\u2028b", 2},
        {"a\u2029b", 2},
        {"a\u0085b", 1},
        {"a\vb\fc", 1},
        {"\n\n\r\r", 5},
        {"سلام\nدنیا", 2},
        {paragraphs + "end", 101},
        {"\xE2\x80", 1},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(ChatText::countLines(text), lines) << text;

    EXPECT_EQ(ChatText::lastLine("first\nsecond\u2028third"), "third");
    EXPECT_EQ(ChatText::lastLine("alone"), "alone");
    EXPECT_EQ(ChatText::joinLines("a\nb\r\nc\u2028d\u2029e\rf", ". "), "a. b. c. d. e. f");
    // A break at the end opens a new, empty line.
    EXPECT_EQ(ChatText::lastLine("ends\r"), "");
}

TEST(ChatText, DropsControlCharactersButLineBreaks) {
    // The s suffix keeps the zero byte, at which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"a\0b"s, "ab"},          {"\x01x\x1F", "x"}, {"tab\tbed", "tabbed"},           {"del\x7F", "del"},
        {"c1\u0080\u009F", "c1"}, {"a\u0085b", "ab"}, {"keep\r\nthis", "keep\r\nthis"}, {"سلام 👋", "سلام 👋"},
        {"\u2028", "\u2028"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(ChatText::withoutControls(text), kept) << text;
        EXPECT_EQ(ChatText::hasControls(text), text != kept) << text;
    }
}

} // namespace
} // namespace core
