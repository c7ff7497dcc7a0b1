#pragma once

#include "client/controls/ClosableLayout.h"
#include "client/controls/texts/RTLLabel.h"

namespace client {

/// A speech bubble that reaches from a spot towards the middle of the screen. The next touch anywhere removes it.
class BaseTooltip : public ClosableLayout {
public:
    struct Options {
        std::string message;
        /// What the tail points at the middle of, in the units of the tooltip's parent.
        Rect position;
        double fontScale = 0.65;
        /// The bubble's share of the stage's width.
        double hSize = 0.5;
        /// The corner that has the tail, where it is not to follow from the position.
        std::optional<HAlign> halign;
        std::optional<VAlign> valign;
    };

    explicit BaseTooltip(const Options& options) : options_(options) {}

protected:
    static constexpr double PADDING = 24;

    void initialize() override;
    void transitionInStarted() override;
    /// The room that a subclass needs beneath the text.
    virtual double footerHeight() const { return 0; }

    Ref<RTLLabel> labelDisplay_;

private:
    Options options_;
};

} // namespace client
