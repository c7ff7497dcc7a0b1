#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a player may enter into an input, and how it is shown.
struct InputRules {
    /// The most UTF-16 units that typing and pasting may bring the text to; 0 for no limit.
    int maxChars = 0;
    /// Keeps only 0 to 9. The digits of other scripts are taken as these.
    bool digitsOnly = false;
    /// Shows a dot for each character, and keeps the text off the clipboard.
    bool masked = false;
    bool multiline = false;
};

/// The text, caret and selection of an input. It knows nothing of keys or drawing.
/// Indexes are byte offsets, and always lie between whole characters as a reader sees them.
class TextEditor {
public:
    InputRules rules;

    const std::string& text() const { return text_; }
    /// Replaces the text, whatever the rules say. The caret stays where it is, unless it was at the end: then it
    /// follows the end.
    void setText(std::string_view text);

    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    /// The selected text; empty while the input is masked.
    std::string copy() const;

    /// Moves the caret; with `selecting`, the other end of the selection stays.
    void moveTo(std::size_t index, bool selecting = false);
    void selectAll();
    void selectWordAt(std::size_t index);

    enum class Unit { Character, Word, Paragraph };
    /// The boundary of a unit next to the caret in reading order: after it for a positive `step`, else before it.
    std::size_t boundary(Unit unit, int step) const;

    /// Puts typed or pasted text in place of the selection, as far as the rules allow.
    void insert(std::string_view typed);
    /// Deletes the selection or, without one, from the caret to `boundary(unit, step)`.
    void erase(Unit unit, int step);

    /// What an input method is still composing. It is shown at the caret, but is not part of the text.
    const std::string& composition() const { return composition_; }
    void setComposition(std::string_view composition);

    /// The text to draw: masked, or with the composition in it.
    std::string shownText() const;
    /// Convert between indexes of `text` and of `shownText`. The caret is shown after the composition.
    std::size_t toShown(std::size_t index) const;
    std::size_t fromShown(std::size_t shownIndex) const;

private:
    /// A place where the caret may stand.
    struct Stop {
        std::size_t index = 0;
        bool wordStart = false;
        bool wordEnd = false;
    };

    static std::vector<Stop> stopsOf(const std::string& text);
    /// The position in `stops_` of the last stop that is not after `index`.
    std::size_t stopAt(std::size_t index) const;
    bool isBoundary(const Stop& stop, Unit unit, int step) const;
    std::string allowedPart(std::string_view typed) const;
    void replaceSelection(const std::string& replacement);

    std::string text_;
    std::string composition_;
    std::vector<Stop> stops_{Stop{}};
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

} // namespace platform
