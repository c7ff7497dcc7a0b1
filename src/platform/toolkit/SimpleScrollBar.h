#pragma once

#include "platform/toolkit/Control.h"

namespace platform {

class Button;

/// A thumb without a track that shows which part of a scroller's content is in view. It takes no touches.
class SimpleScrollBar : public Control {
public:
    /// The style names of the thumb, which is a `Button`.
    static constexpr std::string_view HORIZONTAL_THUMB_STYLE = "horizontal-simple-scroll-bar-thumb";
    static constexpr std::string_view VERTICAL_THUMB_STYLE = "vertical-simple-scroll-bar-thumb";

    /// Set before the bar is styled.
    bool isHorizontal() const { return horizontal_; }
    void setHorizontal(bool horizontal) { horizontal_ = horizontal; }
    const Insets& padding() const { return padding_; }
    void setPadding(Insets padding) { update(padding_, padding); }

    /// Lies along the bottom or the reading-end edge of `view`, and covers the fractions from `start` to `end` of it.
    void show(Size view, double start, double end);
    void fadeOut();

protected:
    void initialize() override;
    void layoutChildren() override;

private:
    Ref<Button> thumb_;
    Insets padding_;
    double start_ = 0;
    double end_ = 1;
    bool horizontal_ = false;
};

} // namespace platform
