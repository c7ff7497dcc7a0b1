#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/texts/RTLLabel.h"

namespace client {

/// A tinted, rounded panel with an optional caption.
class ColorGroup : public VornsLayout {
public:
    ColorGroup() { setHeight(100); }

    /// Read when the panel and the caption are built.
    Color backgroundColor = WHITE;
    Color textColor = WHITE;

    const std::string& label() const { return label_; }
    void setLabel(std::string label) { update(label_, std::move(label)); }

protected:
    void initialize() override;
    void draw() override;
    /// Makes the caption, with its anchor.
    virtual Ref<RTLLabel> defaultLabelRendererFactory();

private:
    std::string label_;
    Ref<RTLLabel> labelDisplay_;
};

} // namespace client
