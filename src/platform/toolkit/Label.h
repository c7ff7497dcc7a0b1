#pragma once

#include "platform/text/TextFormat.h"
#include "platform/toolkit/Control.h"

namespace platform {

class TextLayout;
class TextPicture;

/// A text as a control. It measures as its text, which wraps at the label's width if it is given one.
/// The text is shaped and rasterised once, however the label is moved, faded or resized around it.
class Label : public Control {
public:
    /// Without a format of its own, it shows the one that its control's style gives it, if any.
    explicit Label(std::string text = {});
    Label(std::string text, TextFormat format);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextFormat& format() const { return format_; }
    /// The label's own format, which from then on holds over a style's.
    void setFormat(const TextFormat& format);
    /// A format that the style of the label's control gives it; a label made or given a format of its own keeps that.
    void setStyleFormat(const TextFormat& format);
    void setColor(Color color);
    /// In stage units.
    void setFontSize(double size);
    /// Where the text lies in a label that is higher than it; at the top unless set.
    void setVerticalAlign(VAlign align) { update(verticalAlign_, align); }

    /// The room that the text itself takes; validates the label.
    Size textSize();

protected:
    Size measure() override;
    void layoutChildren() override;
    void render(Painter& painter) override;

private:
    template <class Value>
    void setFormatField(Value TextFormat::*field, Value value);
    void applyFormat(const TextFormat& format);
    void forgetLayout();
    void layOutText();

    std::string text_;
    TextFormat format_;
    bool ownFormat_ = false;
    VAlign verticalAlign_ = VAlign::Top;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextPicture> picture_;
};

} // namespace platform
