#pragma once

#include "client/controls/texts/RTLLabel.h"
#include "platform/toolkit/ProgressBar.h"

namespace client {

/// A progress bar with its value written across it.
class LabeledProgressBar : public ProgressBar {
public:
    using Formatter = std::function<std::string(double value, double minimum, double maximum)>;

    /// A formatter for "7/10".
    static std::string formatFraction(double value, double minimum, double maximum);

    /// Read at the next layout.
    Insets fillPadding;
    Point labelOffset;
    /// Off, a value beyond the range shows in the label.
    bool clampValue = true;
    /// Without one the label is the rounded value.
    Formatter formatValueFactory;

    void setValue(double value) override;

protected:
    void initialize() override;
    void layoutChildren() override;
    Rect fillArea() const override;

private:
    Ref<RTLLabel> labelTextRenderer_;
};

} // namespace client
