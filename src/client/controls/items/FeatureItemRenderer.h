#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/texts/RTLLabel.h"

namespace client {

/// A key and a value in a striped table. Subclasses run this `commitData` and then fill the two labels.
class FeatureItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

    /// These three run once, when the row is initialised. The labels are added with their anchors.
    virtual Ref<DisplayObject> backgroundFactory();
    virtual Ref<Label> keyLabelFactory() { return addKeyLabel(0.8, 0); }
    virtual Ref<Label> valueLabelFactory() { return addValueLabel(0.8, 0); }
    Ref<Label> addKeyLabel(double scale, Color color);
    Ref<Label> addValueLabel(double scale, Color color);

    Ref<Label> keyDisplay_;
    Ref<Label> valueDisplay_;
};

} // namespace client
