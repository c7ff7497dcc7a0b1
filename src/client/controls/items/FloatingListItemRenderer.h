#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/texts/ShadowLabel.h"

namespace client {

/// An entry of a floating menu, named after its item: a locale key, in which a "$" marks the entry out.
class FloatingListItemRenderer : public AbstractTouchableListItemRenderer {
public:
    explicit FloatingListItemRenderer(double height) { setHeight(height); }

protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<ShadowLabel> label_;
};

} // namespace client
