/*
 * Hands text, colours and width to Pango, and then places the resulting lines itself, with an
 * equal height for each and an alignment of its own. The constructor does all the shaping;
 * afterwards the questions about carets, points and ranges are answered from the same Pango layout
 * and line list. Pango gives the position within a line or run, and the line's box gives its place
 * in the block. Pango's fixed-point units are converted at this border, so callers see only stage
 * units.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/ShapedText.h"
#include "platform/text/StyledText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// A line's room above and below the baseline, in font sizes: enough for Latin and for Persian.
constexpr double ASCENT = 0.96;
constexpr double DESCENT = 0.34;

/// Pango's fixed-point lengths overflow a little beyond this.
constexpr double WIDEST = 1e6;

// Goes up once for each text laid out by the constructor; moving a layout does not count.
std::size_t shapedTexts = 0;

double fromPango(int length) {
    return pango_units_to_double(length);
}
// The clamp also takes care of infinite lengths.
int toPango(double length) {
    return pango_units_from_double(std::clamp(length, -WIDEST, WIDEST));
}

void setText(PangoLayout* layout, const StyledText& styled) {
    pango_layout_set_text(layout, styled.text.c_str(), -1);

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Keeps Pango from showing a hyphen where it breaks inside a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    for (const auto& span : styled.spans) {
        // Widens 8 bits to the 16 that Pango takes, so that both ends are met: 0x80 becomes 0x8080
        // and 0xFF becomes 0xFFFF.
        const auto channel = [&](int shift) { return static_cast<guint16>((span.color >> shift & 0xFF) * 0x101); };
        PangoAttribute* color = pango_attr_foreground_new(channel(16), channel(8), channel(0));
        color->start_index = static_cast<guint>(span.begin);
        color->end_index = static_cast<guint>(span.end);
        // The list takes over the attribute. Where spans overlap, the later one replaces the
        // colour of the earlier.
        pango_attr_list_change(attributes.get(), color);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

void setWidth(PangoLayout* layout, const TextFormat& format, double maxWidth) {
    // Written as a negation so that infinity and NaN both count as no limit.
    if (!(maxWidth < WIDEST))
        return;
    // Wrapping comes before truncating: a format with both set is only wrapped. One with neither
    // leaves Pango without a width, so lines end only at the text's own breaks.
    if (format.wordWrap) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_justify(layout, format.align == TextAlign::Justify);
        pango_layout_set_justify_last_line(layout, format.lastAlign == TextAlign::Justify);
    } else if (format.truncate) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    } else {
        return;
    }
    // Pango reads a width of -1 as no limit, so a negative one must become 0.
    pango_layout_set_width(layout, toPango(std::max(0.0, maxWidth)));
}

/// Pango names a caret position as a character and a number of characters to go on from it.
std::size_t caretIndex(PangoLayout* layout, int index, int trailing) {
    const char* text = pango_layout_get_text(layout);
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

} // namespace

// Needs the text, attributes and width to be set already. The line pointers it stores belong to
// the Pango layout and lose their meaning when that is changed.
void TextLayout::Shaped::placeLines() {
    double top = 0;
    const Owned<PangoLayoutIter, pango_layout_iter_free> walker(pango_layout_get_iter(layout.get()));
    do {
        PangoLayoutLine* glyphs = pango_layout_iter_get_line_readonly(walker.get());
        // Pango measures ink from the baseline, with negative values above it.
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(glyphs, &ink, nullptr);
        pango_layout_iter_get_line_extents(walker.get(), nullptr, &logical);
        const double baseline = top + ASCENT * format.size;
        lines.push_back(
            {.glyphs = glyphs,
             .box = {0, top, fromPango(logical.width), lineHeight(format)},
             .ink = {fromPango(ink.x), baseline + fromPango(ink.y), fromPango(ink.width), fromPango(ink.height)},
             .baseline = baseline,
             .pangoLeft = logical.x});
        width = std::max(width, lines.back().box.width);
        // However negative the leading is, each line starts at least 1 unit below the last. The
        // bottoms therefore keep rising, which the search in `indexAt` needs.
        top += std::max(1.0, lineHeight(format) + format.leading);
    } while (pango_layout_iter_next_line(walker.get()));

    // A wrapped text whose first line runs against the format's direction changes sides: a factor
    // of 0 becomes 1, and 0.5 stays.
    const bool mirrored = format.wordWrap && lines.front().direction() != format.direction;
    alignFactor = mirrored ? 1 - format.alignFactor() : format.alignFactor();
    // A second pass, since the widest line is known only now. In a block 200 wide, a centred line
    // of 120 moves to 40. Its ink was measured from the line's start and has to move along.
    for (Line& line : lines) {
        line.box.x = (width - line.box.width) * alignFactor;
        line.ink.x += line.box.x;
    }
}

int TextLayout::Shaped::clampedIndex(std::size_t index) const {
    return static_cast<int>(std::min(index, std::strlen(pango_layout_get_text(layout.get()))));
}

const TextLayout::Shaped::Line& TextLayout::Shaped::lineAt(std::size_t index) const {
    int lineNumber = 0;
    pango_layout_index_to_line_x(layout.get(), clampedIndex(index), FALSE, &lineNumber, nullptr);
    return lines.at(std::max(0, lineNumber));
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double maxWidth)
    : shaped_(new Shaped{.format = format, .maxWidth = maxWidth, .layout = FontLibrary::instance().newLayout(format)}) {
    // Without markup the text gets no spans, and any tags in it show as they are.
    setText(shaped_->layout.get(), format.markup ? parseMarkup(shapeable(text)) : StyledText{shapeable(text)});
    setWidth(shaped_->layout.get(), format, maxWidth);
    shaped_->placeLines();
    ++shapedTexts;
}

// Defined here and not in the header, because `unique_ptr` needs the complete `Shaped` to delete
// it. A layout that was moved from holds none and may only be assigned to or destroyed.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

// A size of 20 gives 26, with the baseline 19.2 below the top.
double TextLayout::lineHeight(const TextFormat& format) {
    return (ASCENT + DESCENT) * format.size;
}
std::size_t TextLayout::shapedCount() {
    return shapedTexts;
}

double TextLayout::width() const {
    return shaped_->width;
}
// Leading counts between lines but not after the last: three lines of 26 with a leading of 4 are
// 86 high. There is always a last line, as `placeLines` adds one before it first checks for more.
double TextLayout::height() const {
    return shaped_->lines.back().box.bottom();
}
int TextLayout::lineCount() const {
    return static_cast<int>(shaped_->lines.size());
}
double TextLayout::alignFactor() const {
    return shaped_->alignFactor;
}
TextDirection TextLayout::directionAt(std::size_t index) const {
    return shaped_->lineAt(index).direction();
}

// A text that was neither wrapped nor cut holds for every width it fits in. A broken one holds
// only from its widest line up to the width it was made for: laid out for 300 with a widest line
// of 250, it holds at 260, but at 320 another word might fit.
bool TextLayout::holdsFor(double maxWidth) const {
    const TextFormat& format = shaped_->format;
    if (maxWidth == shaped_->maxWidth || !(format.wordWrap || format.truncate))
        return true;
    if (maxWidth < width())
        return false;

    PangoLayout* layout = shaped_->layout.get();
    const bool broken = pango_layout_is_wrapped(layout) || pango_layout_is_ellipsized(layout);
    // Justified lines are stretched to the width, so once the text is broken any other width
    // changes them. An unbroken text is one that only a justified last line would stretch.
    if (format.align == TextAlign::Justify)
        return !broken && format.lastAlign != TextAlign::Justify;
    return !broken || maxWidth < shaped_->maxWidth;
}

Rect TextLayout::caretAt(std::size_t index) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(shaped_->layout.get(), shaped_->clampedIndex(index), &caret, nullptr);
    const auto& line = shaped_->lineAt(index);
    // Pango's x includes its own placing of the line. Taking `pangoLeft` away leaves the distance
    // from the line's start, to which the box's place is added.
    return {line.box.x + fromPango(caret.x - line.pangoLeft), line.box.y, 0, line.box.height};
}

std::size_t TextLayout::indexAt(Point point) const {
    const auto& lines = shaped_->lines;
    // The search leaves out the last line, so a point below the block falls back to it. A point
    // above the block gets the first line.
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const auto& each) { return point.y < each.box.bottom(); });
    int index = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line->glyphs, toPango(point.x - line->box.x), &index, &trailing);
    return caretIndex(shaped_->layout.get(), index, trailing);
}

std::size_t TextLayout::indexBeside(std::size_t index, int step) const {
    const int from = shaped_->clampedIndex(index);
    int to = 0;
    int trailing = 0;
    pango_layout_move_cursor_visually(shaped_->layout.get(), TRUE, from, 0, step > 0 ? 1 : -1, &to, &trailing);
    // Pango reports -1 before the start of the text and G_MAXINT after its end; the caret then
    // stays where it is.
    const bool leftTheText = to < 0 || to == G_MAXINT;
    return leftTheText ? static_cast<std::size_t>(from) : caretIndex(shaped_->layout.get(), to, trailing);
}

// Runs are visited from left to right as they appear on screen, and each gives at most one box for
// its share of the range.
std::vector<Rect> TextLayout::boxesOf(std::size_t begin, std::size_t end) const {
    std::vector<Rect> boxes;
    for (const auto& line : shaped_->lines) {
        double runLeft = line.box.x;
        for (GSList* node = line.glyphs->runs; node; node = node->next) {
            const auto* run = static_cast<PangoGlyphItem*>(node->data);
            const auto edge = [&](std::size_t index) {
                // Cuts the range to this run, in bytes from its start. For a run over bytes 4 to
                // 10, a range of 6 to 20 gives 2 and 6. A run outside the range gets two equal
                // edges and so no box.
                const int offset = std::clamp(shaped_->clampedIndex(index) - run->item->offset, 0, run->item->length);
                int x = 0;
                pango_glyph_string_index_to_x(run->glyphs,
                                              pango_layout_get_text(shaped_->layout.get()) + run->item->offset,
                                              run->item->length, &run->item->analysis, offset, FALSE, &x);
                return runLeft + fromPango(x);
            };
            // In a right-to-left run the beginning of the range lies to the right of its end, so
            // the edges are sorted.
            const auto [left, right] = std::minmax({edge(begin), edge(end)});
            if (left < right)
                boxes.push_back({left, line.box.y, right - left, line.box.height});
            runLeft += fromPango(pango_glyph_string_get_width(run->glyphs));
        }
    }
    return boxes;
}

} // namespace platform
