/*
 * Text and format are the inputs, and `layout_` and `picture_` are derived from them. A real
 * change of either input drops both and invalidates the label. `layOutText` then makes them again,
 * for measuring or for the layout, and `render` draws what it finds.
 */
#include "platform/toolkit/Label.h"

#include "platform/display/Stage.h"
#include "platform/text/TextPicture.h"

#include <limits>

namespace platform {

Label::Label(std::string text) : text_(std::move(text)) {
    setQuickHitArea(true);
}

Label::Label(std::string text, TextFormat format) : Label(std::move(text)) {
    format_ = std::move(format);
    ownFormat_ = true;
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    forgetLayout();
}

void Label::setFormat(const TextFormat& format) {
    // Set even if the format is equal to the present one, so that a later style cannot replace it.
    ownFormat_ = true;
    applyFormat(format);
}

void Label::setStyleFormat(const TextFormat& format) {
    if (!ownFormat_)
        applyFormat(format);
}

void Label::applyFormat(const TextFormat& format) {
    if (format == format_)
        return;
    format_ = format;
    forgetLayout();
}

template <class Value>
void Label::setFormatField(Value TextFormat::*field, Value value) {
    // Copies all fields, so changing one of them makes the whole format the label's own.
    TextFormat format = format_;
    format.*field = value;
    setFormat(format);
}

void Label::setColor(Color color) {
    setFormatField(&TextFormat::color, color);
}

void Label::setFontSize(double size) {
    setFormatField(&TextFormat::size, size);
}

Size Label::textSize() {
    validate();
    return measure();
}

Size Label::measure() {
    layOutText();
    // An empty label still takes the height of one line.
    return layout_ ? Size{layout_->width(), layout_->height()} : Size{0, TextLayout::lineHeight(format_)};
}

void Label::layoutChildren() {
    layOutText();
}

void Label::render(Painter& painter) {
    if (layout_) {
        // The alignment shares out the spare room: a text 60 wide in a label 100 wide starts at 20
        // with a factor of 0.5.
        const Point origin{(width() - layout_->width()) * layout_->alignFactor(),
                           (height() - layout_->height()) * alignFactor(verticalAlign_)};
        picture_->draw(painter, *layout_, origin, Stage::current().density());
    }
    Control::render(painter);
}

void Label::forgetLayout() {
    layout_.reset();
    picture_.reset();
    invalidate();
}

void Label::layOutText() {
    const double room = explicitWidth().value_or(std::numeric_limits<double>::infinity());
    // Empty text never gets a layout, which `measure` and `render` both check for.
    if (text_.empty() || (layout_ && layout_->holdsFor(room)))
        return;
    layout_ = std::make_unique<TextLayout>(text_, format_, room);
    picture_ = std::make_unique<TextPicture>();
}

} // namespace platform
