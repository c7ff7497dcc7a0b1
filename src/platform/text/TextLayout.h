#pragma once

#include "platform/display/Geometry.h"
#include "platform/text/TextBitmap.h"
#include "platform/text/TextFormat.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// A text split into runs, shaped and broken into lines: the one path of labels and inputs alike.
///
/// Lengths are in stage units, from the top left corner of the block, which is as wide as its widest line. Every line
/// is equally high whichever fonts it uses. Indexes are byte offsets into the text as shown, that is after any markup
/// is read.
class TextLayout {
public:
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    /// `maxWidth` counts only for a format that wraps or truncates. Bytes that are not UTF-8 show as U+FFFD.
    TextLayout(std::string_view text, const TextFormat& format, double maxWidth = UNLIMITED);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    double width() const;
    double height() const;
    int lineCount() const;
    /// The side of a wider box that the block keeps to: 0 left, 0.5 middle, 1 right.
    double alignFactor() const;
    /// Of the paragraph that holds `index`.
    TextDirection directionAt(std::size_t index) const;

    /// Whether laying the text out for this width would give the same lines.
    bool holdsFor(double maxWidth) const;

    /// The caret before the character at `index`: no width, and the height of its line.
    Rect caretAt(std::size_t index) const;
    /// The caret position that is nearest to a point.
    std::size_t indexAt(Point point) const;
    /// The caret position next to `index` on the screen: to the right for a positive `step`, else to the left.
    std::size_t indexBeside(std::size_t index, int step) const;
    /// The boxes that cover a range; text of mixed directions can need several on one line.
    std::vector<Rect> boxesOf(std::size_t begin, std::size_t end) const;

    /// Draws the text with its glow and shadow, at `density` pixels to a stage unit.
    TextBitmap rasterize(double density) const;

    static double lineHeight(const TextFormat& format);
    /// How many texts have been shaped in this run; lets a test prove that nothing is shaped twice.
    static std::size_t shapedCount();

private:
    struct Shaped;
    std::unique_ptr<Shaped> shaped_;
};

} // namespace platform
