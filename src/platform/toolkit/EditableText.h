#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextPicture.h"

namespace platform {

/// The inside of a `TextInput`: its text, selection and blinking caret, scrolled so that the caret is in view.
/// Indexes are the editor's, and points are in this object's units.
class EditableText final : public DisplayObject {
public:
    void show(const TextEditor& editor, TextFormat format, Size size, bool focused);
    void stopBlinking() { blinking_.cancel(); }

    std::size_t indexAt(Point point) const;
    /// Where the caret would go for an arrow key; positive is right or down.
    std::size_t indexAcross(int step) const;
    std::size_t indexDown(int step) const;
    TextDirection directionAtCaret() const;

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

protected:
    void render(Painter& painter) override;

private:
    void scrollTo(const Rect& caret);
    Rect caretBox() const;

    /// The editor as it was last shown.
    TextEditor editor_;
    TextFormat format_;
    Size size_;
    std::optional<TextLayout> layout_;
    TextPicture picture_;
    /// Where the text's block lies.
    Point origin_;
    Handle blinking_;
    bool caretShown_ = false;
};

} // namespace platform
