#include "client/controls/groups/ColorGroup.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"

namespace client {

void ColorGroup::initialize() {
    VornsLayout::initialize();
    setBackgroundSkin(
        makeSkin(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID, backgroundColor));
}

void ColorGroup::draw() {
    if (!labelDisplay_ && !label_.empty()) {
        labelDisplay_ = defaultLabelRendererFactory();
        addChild(labelDisplay_);
    }
    if (labelDisplay_)
        labelDisplay_->setText(label_);
    VornsLayout::draw();
}

Ref<RTLLabel> ColorGroup::defaultLabelRendererFactory() {
    return add<ShadowLabel>({.color = textColor, .fontSize = 0.9}, Anchor::center());
}

} // namespace client
