/*
 * Checks the editing rules of TextEditor without a stage or fonts. The editor holds a text, a
 * caret, a selection and an unfinished composition. Offsets count UTF-8 bytes, while limits and
 * erasing go by characters. What is shown can differ from the text, and toShown() and fromShown()
 * convert offsets between the two.
 */
#include "platform/text/TextEditor.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Unit = TextEditor::Unit;

TEST(TextEditor, RulesFilterWhatIsTypedOrPasted) {
    // A line break or tab becomes one space on a single line, other control characters vanish, and
    // a broken byte becomes U+FFFD. Persian digits turn into ASCII ones. An emoji counts for more
    // than one towards maxChars and is kept whole or dropped: "a" alone remains rather than a
    // thumb without its skin tone.
    const struct {
        InputRules rules;
        std::string typed;
        std::string kept;
    } cases[] = {
        {{}, "a\r\nb\tc\x01", "a b c"},
        {{.multiline = true}, "a\r\nb\rc", "a\nb\nc"},
        {{}, "a\xC3", "a\uFFFD"},
        {{.digitsOnly = true}, "1a-۲ 3", "123"},
        {{.maxChars = 3}, "سلام", "سلا"},
        {{.maxChars = 3}, "ab😀", "ab"},
        {{.maxChars = 4}, "a👍🏽", "a"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.rules = rules;
        editor.insert(typed);
        EXPECT_EQ(editor.text(), kept);
        EXPECT_EQ(editor.caret(), kept.size());
    }
}

TEST(TextEditor, AFullInputStillReplacesItsSelection) {
    TextEditor editor;
    editor.rules.maxChars = 7;
    editor.setText("red fox");
    editor.insert("!");
    editor.selectWordAt(1);
    EXPECT_EQ(editor.copy(), "red");
    // Replacing "red" leaves 4 of 7 characters, so only "sil" fits.
    editor.insert("silver");
    EXPECT_EQ(editor.text(), "sil fox");
    EXPECT_EQ(editor.caret(), 3u);
}

TEST(TextEditor, ErasesWholeCharactersAndWords) {
    TextEditor editor;
    editor.setText("one two\nسه 👍🏽");
    // Nothing follows the caret, so this erases nothing; the next call takes the emoji and its
    // skin tone together.
    editor.erase(Unit::Character, 1);
    editor.erase(Unit::Character, -1);
    EXPECT_EQ(editor.text(), "one two\nسه ");
    EXPECT_EQ(editor.boundary(Unit::Paragraph, -1), 8u);
    editor.erase(Unit::Word, -1);
    EXPECT_EQ(editor.text(), "one two\n");

    editor.moveTo(0);
    EXPECT_EQ(editor.boundary(Unit::Paragraph, 1), 7u);
    editor.erase(Unit::Character, -1);
    // Erasing forward stops before the space, while erasing backward above took the space along
    // with the word.
    editor.erase(Unit::Word, 1);
    EXPECT_EQ(editor.text(), " two\n");
}

TEST(TextEditor, WritingTheTextBackKeepsTheCaret) {
    TextEditor editor;
    editor.setText("علی رضا");
    // Three letters of two bytes and a space make 7. In the last text, 7 falls within the fourth
    // letter, so the caret steps back to 6.
    editor.moveTo(7);
    editor.setText("علي رضا");
    EXPECT_EQ(editor.caret(), 7u);
    editor.setText("علیم");
    EXPECT_EQ(editor.caret(), 6u) << "never inside a character";
}

TEST(TextEditor, AMaskedTextIsNeitherShownNorCopied) {
    TextEditor editor;
    editor.rules.masked = true;
    editor.insert("aس b");
    EXPECT_EQ(editor.shownText(), "••••");
    // Offset 3 is after two characters, so after two bullets in the shown text, and has to come
    // back as 3.
    EXPECT_EQ(editor.fromShown(editor.toShown(3)), 3u);
    // A masked text is selected whole, so that its word limits don't show.
    editor.selectWordAt(0);
    EXPECT_EQ(editor.selectionEnd(), editor.text().size());
    EXPECT_EQ(editor.copy(), "");
}

TEST(TextEditor, ACompositionIsShownUntilItIsCommitted) {
    TextEditor editor;
    editor.setText("ad");
    editor.moveTo(1);
    editor.setComposition("bc");
    EXPECT_EQ(editor.text(), "ad");
    EXPECT_EQ(editor.shownText(), "abcd");
    // The caret is shown behind the composition: 1 + 2 = 3. Back from shown offset 4, the two
    // composed letters are taken off again.
    EXPECT_EQ(editor.toShown(editor.caret()), 3u);
    EXPECT_EQ(editor.fromShown(4), 2u);
    editor.insert("é");
    EXPECT_EQ(editor.shownText(), "aéd");
}

} // namespace
} // namespace platform
