/*
 * Measures laid-out and rasterized text: joining, direction, wrapping, alignment, carets, effects
 * and markup. Most tests ask for the boxes of pieces of a text and compare their positions, as
 * exact widths depend on the fonts. Others rasterize the layout and look for pixels of a known
 * colour. Offsets are bytes of the UTF-8 text, and lengths are stage units unless a bitmap is
 * measured directly.
 */
#include "platform/text/TextLayout.h"

#include "platform/TestFonts.h"
#include "platform/text/StyledText.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;

const TextFormat latin{.size = 40};
const TextFormat persian{.size = 40, .align = TextAlign::Right, .direction = TextDirection::Rtl};

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() { tests::addTestFonts(); }

    // Finds the first occurrence of the piece, which must be in the text, and returns the first of
    // its boxes.
    static Rect boxOf(const TextLayout& layout, std::string_view text, std::string_view piece) {
        return layout.boxesOf(text.find(piece), text.find(piece) + piece.size()).at(0);
    }

    /// The first and the last row that have an opaque pixel of this colour, in stage units; both 0 when there is none.
    static std::pair<double, double> rowsWith(const TextBitmap& bitmap, Color color) {
        std::vector<int> rows;
        for (int i = 0; i < bitmap.pixels.width() * bitmap.pixels.height(); ++i) {
            const Pixel pixel = bitmap.pixels.data()[i];
            if (pixel.a == 255 && Color(pixel.r << 16 | pixel.g << 8 | pixel.b) == color)
                rows.push_back(i / bitmap.pixels.width() + bitmap.top);
        }
        return rows.empty() ? std::pair{0.0, 0.0}
                            : std::pair{rows.front() / bitmap.density, rows.back() / bitmap.density};
    }
};

TEST_F(TextLayoutTest, PersianLettersJoin) {
    const double joined = TextLayout("ببببب", persian).width();
    // The zero-width non-joiners keep the same five letters in their wider separate forms.
    const double apart = TextLayout("ب\u200Cب\u200Cب\u200Cب\u200Cب", persian).width();
    EXPECT_LT(joined, 0.6 * apart);
}

TEST_F(TextLayoutTest, MixedTextRunsRightToLeftWithLatinAndDigitsInTheirOwnOrder) {
    const std::string text = "سلام (Ali) 120 سکه";
    const TextLayout layout(text, persian);
    double previous = layout.width();
    // Listed from right to left as they are seen. Within "Ali" and "120" the order is left to
    // right, so "li" comes before "A" and "20" before "1".
    for (const char* piece : {"سلام", "(", "li", "A", ")", "20", "1", "سکه"}) {
        const double x = boxOf(layout, text, piece).x;
        EXPECT_LT(x, previous) << piece;
        previous = x;
    }
}

TEST_F(TextLayoutTest, SignsWithAMirrorImageAreDrawnAsItInRightToLeftText) {
    // The switcher's arrows rely on this: in Persian pages its "less" button says ">" and shows "<".
    const auto pixels = [](const TextLayout& layout) {
        const TextBitmap bitmap = layout.rasterize(1);
        const Pixel* data = bitmap.pixels.data();
        return std::vector<Pixel>(data, data + bitmap.pixels.width() * bitmap.pixels.height());
    };
    for (const auto& [sign, mirror] : {std::pair{"<", ">"}, {">", "<"}, {"(", ")"}, {"[", "]"}}) {
        const auto drawn = pixels(TextLayout(sign, latin));
        // The two signs must look different, or the comparison below would prove nothing.
        EXPECT_NE(drawn, pixels(TextLayout(mirror, latin))) << sign;
        EXPECT_EQ(pixels(TextLayout(sign, persian)), pixels(TextLayout(mirror, latin))) << sign;
        // Drawn once more after the right-to-left layout, whose mirrored sign must not stay in
        // use.
        EXPECT_EQ(pixels(TextLayout(sign, latin)), drawn) << sign << " keeps its own look in left-to-right text";
    }
}

TEST_F(TextLayoutTest, EachParagraphMayFollowItsFirstLetter) {
    const std::string text = "Behave, please.\nباشه!";
    for (TextFormat format : {latin, persian}) {
        format.autoDirection = format.wordWrap = true;
        const TextLayout layout(text, format, 600);
        EXPECT_GT(boxOf(layout, text, ".").x, boxOf(layout, text, "please").x);
        EXPECT_LT(boxOf(layout, text, "!").x, boxOf(layout, text, "باشه").x);
        // The same for both formats, although one of them is aligned right.
        EXPECT_EQ(layout.alignFactor(), 0);
        EXPECT_NEAR(layout.caretAt(text.size()).x, boxOf(layout, text, "!").x, 0.01);
        // Digits have no direction of their own, so the format's applies.
        EXPECT_EQ(TextLayout("12", format).directionAt(0), format.direction);
    }
}

TEST_F(TextLayoutTest, AnOverrideLeftOpenTurnsNothingPastItsLine) {
    // A quoted line that opens an override or an isolate and never closes it, then the replier's own words.
    for (const std::string opener : {"\u202E", "\u2066\u202E", "\u200F\u202E"}) {
        const std::string text = "@Ann: " + opener + "gnp.exe... :\nThanks";
        for (const TextFormat& format : {latin, persian}) {
            const TextLayout layout(text, format);
            // Overridden to run right to left, the "g" that comes first in the text is further
            // right than the "x".
            EXPECT_GT(boxOf(layout, text, "g").x, boxOf(layout, text, "x").x) << "the override holds on its line";
            double previous = -1;
            // The "n" is left out because boxOf would find the one in "@Ann".
            for (const char* piece : {"T", "h", "a", "k", "s"}) {
                const double x = boxOf(layout, text, piece).x;
                EXPECT_GT(x, previous) << piece;
                previous = x;
            }
        }
    }
}

TEST_F(TextLayoutTest, WrappedPersianStartsOnTheTopLineAndKeepsRight) {
    const std::string text = "اول دوم سوم چهارم پنجم ششم هفتم آخر";
    TextFormat format = persian;
    format.wordWrap = true;
    format.leading = -10;
    const TextLayout layout(text, format, 300);

    ASSERT_GT(layout.lineCount(), 1);
    EXPECT_LE(layout.width(), 300);
    EXPECT_EQ(boxOf(layout, text, "اول").y, 0);
    EXPECT_NEAR(boxOf(layout, text, "اول").right(), layout.width(), 0.01);
    EXPECT_DOUBLE_EQ(boxOf(layout, text, "آخر").bottom(), layout.height());
    // Leading goes between lines and not after the last: three lines of height L take 3 * (L - 10)
    // + 10 = 3L - 20.
    EXPECT_DOUBLE_EQ(layout.height(), layout.lineCount() * (TextLayout::lineHeight(latin) - 10) + 10);
}

TEST_F(TextLayoutTest, JustifiedLinesFillTheWidthAndTheLastFollowsItsOwnAlignment) {
    const std::string text = "one two three four five six seven last line";
    const std::pair<TextAlign, double> cases[] = {
        {TextAlign::Left, 0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1}};
    for (const auto& [lastAlign, share] : cases) {
        const TextLayout layout(
            text, {.size = 40, .align = TextAlign::Justify, .lastAlign = lastAlign, .wordWrap = true}, 330);
        const auto lines = layout.boxesOf(0, text.size());
        EXPECT_NEAR(lines.front().width, 330, 1);
        EXPECT_LT(lines.back().width, 300);
        EXPECT_NEAR(lines.back().x, (330 - lines.back().width) * share, 1);
    }
    // Here the last line is stretched as well.
    const TextFormat everyLine{
        .size = 40, .align = TextAlign::Justify, .lastAlign = TextAlign::Justify, .wordWrap = true};
    EXPECT_NEAR(TextLayout(text, everyLine, 330).boxesOf(0, text.size()).back().width, 330, 1);
}

TEST_F(TextLayoutTest, OnlyWrappingAndTruncationHeedTheWidth) {
    // One word without a space, so wrapping has to break inside it.
    const std::string word(40, 'm');
    const TextLayout plain(word, latin, 200);
    const TextLayout cut(word, {.size = 40, .truncate = true}, 200);
    const TextLayout broken(word, {.size = 40, .wordWrap = true}, 200);

    EXPECT_GT(plain.width(), 200);
    EXPECT_TRUE(plain.holdsFor(10));
    EXPECT_LE(cut.width(), 200);
    EXPECT_EQ(cut.lineCount(), 1);
    EXPECT_LE(broken.width(), 200);
    // A wrapped layout stays valid down to its widest line. At 100 its lines would be too long,
    // and at 400 more would fit on each.
    EXPECT_TRUE(broken.holdsFor(broken.width()));
    EXPECT_FALSE(broken.holdsFor(100));
    EXPECT_FALSE(broken.holdsFor(400));
}

TEST_F(TextLayoutTest, CaretsAndPointsAgreeInBothDirections) {
    // forward is a direction on the screen: 1 for right, and -1 for left, where Persian text goes
    // on.
    for (const auto& [text, format, forward] :
         {std::tuple{"go\nnow", latin, 1}, std::tuple{"برو\nالان", persian, -1}}) {
        const TextLayout layout(text, format);
        std::size_t index = 0;
        // The walk ends when a step no longer moves the index, which has to be at the end of the
        // text.
        for (std::size_t next; (next = layout.indexBeside(index, forward)) != index; index = next) {
            const Rect caret = layout.caretAt(next);
            // Five units below the caret's top, the point is clearly within its line and not on
            // the border between two.
            EXPECT_EQ(layout.indexAt({caret.x, caret.y + 5}), next) << text;
        }
        EXPECT_EQ(index, std::string_view(text).size());
        EXPECT_GT(layout.caretAt(index).y, 0);
    }
    // An empty text has one index, whatever the point.
    EXPECT_EQ(TextLayout("", persian).indexAt({50, 500}), 0u);
}

TEST_F(TextLayoutTest, GlowSurroundsTheGlyphsAndTheShadowLiesBelowAtAnyDensity) {
    const TextLayout layout("H", {.size = 100, .color = 0xFF8000, .glow = {0x00FF00, 4, 10}, .shadow = {0x0000FF, 6}});
    for (const double density : {1.0, 2.5}) {
        const TextBitmap bitmap = layout.rasterize(density);
        const auto glyph = rowsWith(bitmap, 0xFF8000);
        const auto glow = rowsWith(bitmap, 0x00FF00);
        // Results are in stage units, so they hold at both densities: 72 units are 180 pixels at
        // 2.5.
        EXPECT_NEAR(glyph.second - glyph.first, 72, 4);
        EXPECT_NEAR(glyph.first - glow.first, 4, 1.5);
        EXPECT_NEAR(glow.second - glyph.second, 4, 1.5);
        // The shadow is covered by glow and glyph where they overlap, but its lowest row shows 6
        // units below the glow's.
        EXPECT_NEAR(rowsWith(bitmap, 0x0000FF).second - glow.second, 6, 1);
    }
}

TEST_F(TextLayoutTest, EmojiAreColouredAndAsLargeAsTheText) {
    const Bitmap bitmap = TextLayout("😀", latin).rasterize(2).pixels;
    // These are pixels: at density 2, about 50 units for text of size 40.
    EXPECT_NEAR(bitmap.height(), 100, 20);
    const Pixel middle = bitmap.at(bitmap.width() / 2, bitmap.height() / 2);
    // Much more red than blue means that the emoji keeps its own yellow.
    EXPECT_GT(middle.r, middle.b + 100);
}

TEST_F(TextLayoutTest, MarkupIsReadOnlyOnRequest) {
    const std::string text = "<br/>12 <font color=\"#00FF00\">+ 3</font>";
    const TextLayout marked(text, {.size = 60, .markup = true});
    const TextLayout plain(text, {.size = 60});
    // The break at the start leaves an empty first line.
    EXPECT_EQ(marked.lineCount(), 2);
    EXPECT_GT(rowsWith(marked.rasterize(1), 0x00FF00).second, 0);
    EXPECT_EQ(plain.lineCount(), 1);
    EXPECT_EQ(rowsWith(plain.rasterize(1), 0x00FF00).second, 0);

    // Entities are decoded, but a closing tag without an opening one, a colour that is too short
    // and an unknown tag stay as text.
    EXPECT_EQ(parseMarkup("a &lt; b </font><font color=\"#12\">c<b>").text, "a < b </font><font color=\"#12\">c<b>");
    // A tag left open reaches to the end of the text, here 3.
    EXPECT_EQ(parseMarkup("a<font color='#0000FF'>bc").spans.at(0).end, 3u);
}

TEST_F(TextLayoutTest, BadInputIsShownOrRefusedWithoutHarm) {
    // The explicit length takes in the zero byte, at which a plain literal would end. It is shown
    // as U+FFFD, like the invalid byte.
    EXPECT_EQ(TextLayout(std::string_view("a\xFF\0b", 4), latin).width(), TextLayout("a\uFFFD\uFFFDb", latin).width());
    EXPECT_EQ(TextLayout("  ", latin).rasterize(1).pixels.width(), 0);
    // However long the line, its picture is at most 2048 pixels wide.
    EXPECT_LE(TextLayout(std::string(3000, 'W'), latin).rasterize(2).pixels.width(), 2048);
    // An unknown family is passed over for the next in the list.
    EXPECT_EQ(TextLayout("abc", {.fontFamily = "Unknown, Sans", .size = 40}).width(), TextLayout("abc", latin).width());
    EXPECT_THAT([] { Fonts::add("Broken", tests::sourceDir() / "README.md"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("README.md")));
}

} // namespace
} // namespace platform
