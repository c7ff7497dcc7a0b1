/*
 * Keeps an input's text together with a sorted list of the stops where its caret may stand. Typed
 * text is filtered, cut to the room that is left and put in place of the selection; deleting goes
 * through the same replacement with an empty string. Whatever changes the text must rebuild the
 * stops before the caret is placed, since movement and word search read only them. The composition
 * stays outside the text and joins it only in the shown string, so indexes are converted on the
 * way to and from the screen.
 */
#include "platform/text/TextEditor.h"

#include "base/Text.h"
#include "platform/text/StyledText.h"

#include <pango/pango.h>

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view MASK_DOT = "•";

bool isLineBreak(gunichar character) {
    return character == '\n' || character == '\r' || character == 0x2028 || character == 0x2029;
}

/// Drops or converts the characters that the rules do not take.
std::string filtered(const std::string& typed, const InputRules& rules) {
    // Expects valid UTF-8, which `allowedPart` ensures by passing the text through `shapeable`
    // first.
    std::string kept;
    for (const char* at = typed.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (rules.digitsOnly) {
            if (const int digit = g_unichar_digit_value(character); digit >= 0)
                kept += static_cast<char>('0' + digit);
        } else if (isLineBreak(character)) {
            // Skips the first half of a CR LF pair, so that "a\r\nb" gets one break and not two.
            // Looking at `at[1]` is fine on the last character, where it finds the terminating
            // zero.
            if (!(character == '\r' && at[1] == '\n'))
                kept += rules.multiline ? '\n' : ' ';
        } else if (character == '\t') {
            kept += ' ';
        } else if (!g_unichar_iscntrl(character)) {
            base::appendCodePoint(kept, character);
        }
    }
    return kept;
}

} // namespace

// Pango marks the places between characters, so there is one mark more than there are characters,
// and the last one stands for the end of the text.
std::vector<TextEditor::Stop> TextEditor::stopsOf(const std::string& text) {
    std::vector<PangoLogAttr> marks(static_cast<std::size_t>(g_utf8_strlen(text.c_str(), -1)) + 1);
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_from_string("en"), marks.data(),
                        static_cast<int>(marks.size()));
    std::vector<Stop> stops;
    std::size_t index = 0;
    for (const PangoLogAttr& mark : marks) {
        // The first place is taken whatever Pango says, so the list is never empty and begins at
        // 0. `stopAt` relies on that.
        if (mark.is_cursor_position || stops.empty())
            stops.push_back({index, mark.is_word_start != 0, mark.is_word_end != 0});
        index += static_cast<std::size_t>(g_utf8_skip[static_cast<guchar>(text[index])]);
    }
    return stops;
}

// Finds the first stop after `index` and goes one back. With stops at 0, 1 and 3, index 2 lies
// inside a character and gives position 1; an index past the end gives the last stop.
std::size_t TextEditor::stopAt(std::size_t index) const {
    return static_cast<std::size_t>(std::ranges::upper_bound(stops_, index, {}, &Stop::index) - stops_.begin()) - 1;
}

void TextEditor::setText(std::string_view text) {
    // Has to be read before the text changes, as it compares the caret with the old length.
    const bool wasAtEnd = caret_ == text_.size();
    text_ = shapeable(text);
    stops_ = stopsOf(text_);
    composition_.clear();
    // Also drops the selection, and brings a caret that lies beyond a shorter text back to its
    // end.
    moveTo(wasAtEnd ? text_.size() : caret_);
}

std::string TextEditor::copy() const {
    return rules.masked ? "" : text_.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditor::moveTo(std::size_t index, bool selecting) {
    caret_ = stops_[stopAt(index)].index;
    if (!selecting)
        anchor_ = caret_;
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

// In "one two", index 5 goes back to 4 and selects up to 7, while index 4 is a word start already
// and stays. In a masked input no stop counts as a word edge, so both searches run to the ends and
// everything is selected.
void TextEditor::selectWordAt(std::size_t index) {
    moveTo(index);
    if (!isBoundary(stops_[stopAt(caret_)], Unit::Word, -1))
        moveTo(boundary(Unit::Word, -1));
    moveTo(boundary(Unit::Word, 1), true);
}

bool TextEditor::isBoundary(const Stop& stop, Unit unit, int step) const {
    if (unit == Unit::Character)
        return true;
    if (rules.masked)
        return false; // Where its words lie would tell something of a password.
    if (unit == Unit::Word)
        return step > 0 ? stop.wordEnd : stop.wordStart;
    return step > 0 ? text_[stop.index] == '\n' : stop.index > 0 && text_[stop.index - 1] == '\n';
}

std::size_t TextEditor::boundary(Unit unit, int step) const {
    std::size_t stop = stopAt(caret_);
    // A caret already at the edge of its paragraph stays there. For characters and words the
    // search below leaves the current stop first, so those move on unless the text ends.
    if (unit == Unit::Paragraph && isBoundary(stops_[stop], unit, step))
        return caret_;

    const std::size_t last = step > 0 ? stops_.size() - 1 : 0;
    while (stop != last) {
        stop = step > 0 ? stop + 1 : stop - 1;
        if (isBoundary(stops_[stop], unit, step))
            break;
    }
    return stops_[stop].index;
}

std::string TextEditor::allowedPart(std::string_view typed) const {
    const std::string wanted = filtered(shapeable(typed), rules);
    if (rules.maxChars <= 0)
        return wanted;

    const std::string_view text = text_;
    // The selection does not count, because it is about to be replaced. Room can be negative after
    // `setText` has put in a longer text; then nothing is allowed.
    int room = rules.maxChars - base::utf16Length(text.substr(0, selectionBegin())) -
               base::utf16Length(text.substr(selectionEnd()));
    std::size_t end = 0;
    // Cuts only at stops, so no visible character is split. With room for 2 units, "a" followed by
    // an emoji of two units keeps just the "a".
    for (const Stop& stop : stopsOf(wanted)) {
        room -= base::utf16Length(std::string_view(wanted).substr(end, stop.index - end));
        if (room < 0)
            break;
        end = stop.index;
    }
    return wanted.substr(0, end);
}

void TextEditor::replaceSelection(const std::string& replacement) {
    const std::size_t end = selectionBegin() + replacement.size();
    text_.replace(selectionBegin(), selectionEnd() - selectionBegin(), replacement);
    stops_ = stopsOf(text_);
    // New text can join what follows it into one character, for instance a letter put before a
    // combining mark. The caret then goes to the next stop instead of into the middle.
    caret_ = anchor_ = std::ranges::lower_bound(stops_, end, {}, &Stop::index)->index;
}

void TextEditor::insert(std::string_view typed) {
    composition_.clear();
    // When the rules leave nothing of the typed text, the selection stays as it was.
    if (const std::string allowed = allowedPart(typed); !allowed.empty())
        replaceSelection(allowed);
}

void TextEditor::erase(Unit unit, int step) {
    // Selects up to the boundary first, so that one path deletes both cases. At the start of the
    // text a backward step selects nothing, and the text stays the same.
    if (!hasSelection())
        moveTo(boundary(unit, step), true);
    replaceSelection("");
}

void TextEditor::setComposition(std::string_view composition) {
    composition_ = rules.masked ? "" : shapeable(composition);
}

std::string TextEditor::shownText() const {
    if (!rules.masked)
        return std::string(text_).insert(caret_, composition_);
    std::string dots;
    // There is one stop more than there are characters, hence the start at 1.
    for (std::size_t i = 1; i < stops_.size(); ++i)
        dots += MASK_DOT;
    return dots;
}

// With the caret at 4 and a composition of 3 bytes, index 3 stays 3 and index 4 becomes 7. Masked,
// the stop at position 2 lies after two dots of 3 bytes each, at 6.
std::size_t TextEditor::toShown(std::size_t index) const {
    if (rules.masked)
        return stopAt(index) * MASK_DOT.size();
    return index < caret_ ? index : index + composition_.size();
}

std::size_t TextEditor::fromShown(std::size_t shownIndex) const {
    if (rules.masked)
        return stops_[std::min(shownIndex / MASK_DOT.size(), stops_.size() - 1)].index;
    // Every place inside the composition leads back to the caret: with the caret at 4 and 3
    // composed bytes, 6 gives 4 and 9 gives 6.
    return shownIndex <= caret_ ? shownIndex : std::max(caret_ + composition_.size(), shownIndex) - composition_.size();
}

} // namespace platform
