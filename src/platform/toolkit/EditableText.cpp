/*
 * Shows a snapshot of a text editor's state and answers where a point or an arrow key leads in it.
 * `show` copies the editor, lays the text out again when needed, scrolls and restarts the
 * blinking; `render` and the index methods work from that copy. Indexes pass through `toShown` and
 * `fromShown` on the way to and from the layout, which knows just the shown text.
 */
#include "platform/toolkit/EditableText.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr double CARET_WIDTH = 4;
/// The selection is a wash of the text's own colour, which shows on any skin.
constexpr double SELECTION_ALPHA = 0.35;
constexpr Seconds BLINK_TIME = 0.53s;

/// Along one axis: aligns a text that fits, and moves a longer one as little as it takes to show the caret.
double offsetFor(double offset, double spare, double align, double caretStart, double caretRoom) {
    if (spare >= 0)
        return spare * align;
    // With room 100 and text 300, `spare` is -200. A caret at 150 moves offset 0 to -50, which
    // puts it at the far edge; going back to 30 then gives -30, at the near edge. The clamp leaves
    // no blank beyond either end.
    return std::clamp(std::max(std::min(offset, caretRoom - caretStart), -caretStart), spare, 0.0);
}

} // namespace

void EditableText::show(const TextEditor& editor, TextFormat format, Size size, bool focused) {
    format.wordWrap = editor.rules.multiline;
    format.markup = format.truncate = false;
    const std::string text = editor.shownText();
    // Compares with the previous editor and format, so it must run before they are replaced below.
    if (!layout_ || text != editor_.shownText() || format != format_ || !layout_->holdsFor(size.width)) {
        layout_.emplace(text, format, size.width);
        picture_ = {};
    }
    editor_ = editor;
    format_ = std::move(format);
    size_ = size;
    // Needs the new editor, layout and size in place. Without focus, the view returns to the start
    // of the text.
    scrollTo(focused ? caretBox() : layout_->caretAt(0));
    // The caret is drawn half its width to either side of its position, so the clip leaves that
    // much at the edges.
    setClip(localBounds().inflated(CARET_WIDTH / 2, 0));

    // Restarting on each call keeps the caret visible just after typing or moving, instead of in a
    // random phase.
    blinking_.cancel();
    caretShown_ = focused;
    if (focused)
        blinking_ = every(BLINK_TIME, [this] {
            caretShown_ = !caretShown_;
            requestRedraw();
        });
    requestRedraw();
}

Rect EditableText::caretBox() const {
    return layout_->caretAt(editor_.toShown(editor_.caret()));
}

void EditableText::scrollTo(const Rect& caret) {
    const double spareHeight = size_.height - layout_->height();
    origin_.x = offsetFor(origin_.x, size_.width - layout_->width(), layout_->alignFactor(), caret.x, size_.width);
    // Several lines scroll like the horizontal axis, less the caret's height so that its whole
    // line shows; a single line is centred.
    origin_.y = editor_.rules.multiline ? offsetFor(origin_.y, spareHeight, 0, caret.y, size_.height - caret.height)
                                        : spareHeight / 2;
}

TextDirection EditableText::directionAtCaret() const {
    return layout_ ? layout_->directionAt(editor_.toShown(editor_.caret())) : format_.direction;
}

std::size_t EditableText::indexAt(Point point) const {
    return layout_ ? editor_.fromShown(layout_->indexAt(point - origin_)) : 0;
}

std::size_t EditableText::indexAcross(int step) const {
    return layout_ ? editor_.fromShown(layout_->indexBeside(editor_.toShown(editor_.caret()), step)) : 0;
}

std::size_t EditableText::indexDown(int step) const {
    if (!layout_)
        return 0;
    const Rect caret = caretBox();
    // Aims at the caret's centre, one line away: height 20 and leading 4 look 24 further down for
    // step 1. `origin_` is added because `indexAt` subtracts it.
    return indexAt(origin_ + caret.center() + Point{0, step * (caret.height + format_.leading)});
}

void EditableText::render(Painter& painter) {
    if (!layout_)
        return;
    const auto fill = [&](const Rect& box) {
        painter.fill({origin_.x + box.x, origin_.y + box.y, box.width, box.height}, format_.color);
    };
    const std::size_t caret = editor_.toShown(editor_.caret());

    const double alpha = std::exchange(painter.state.alpha, painter.state.alpha * SELECTION_ALPHA);
    // The blinking timer doubles as the sign of focus, so the selection disappears once blinking
    // stops.
    if (blinking_.isActive())
        for (const Rect& box :
             layout_->boxesOf(editor_.toShown(editor_.selectionBegin()), editor_.toShown(editor_.selectionEnd())))
            fill(box);
    painter.state.alpha = alpha;
    picture_.draw(painter, *layout_, origin_, Stage::current().density());
    // The composition is the text just before the caret: with the caret at 8 and a composition of
    // 3, the characters from 5 to 8 are underlined.
    for (const Rect& box : layout_->boxesOf(caret - editor_.composition().size(), caret))
        fill({box.x, box.bottom() - CARET_WIDTH, box.width, CARET_WIDTH});
    if (caretShown_)
        fill(caretBox().inflated(CARET_WIDTH / 2, 0));
}

} // namespace platform
