#include "client/controls/items/TabsHeaderItemRenderer.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void TabsHeaderItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSkin(make<ImageSkin>(MainTheme::tabUpSkinTexture(), MainTheme::TAB_SCALE9_GRID));
    skin_->setTextureForState(STATE_SELECTED, MainTheme::tabSelectedSkinTexture());
    skin_->setTextureForState(STATE_DISABLED, MainTheme::tabDisabledSkinTexture());
}

void TabsHeaderItemRenderer::commitData() {
    const Tab& tab = item<Tab>();
    setName(fmt::format("tab-{}", index()));
    setWidth(tab.width);
    disposeChildren();
    if (!tab.label.empty())
        add<ShadowLabel>({.text = tab.label, .color = tab.labelColor, .fontSize = tab.labelSize}, labelLayoutData_);
    if (!tab.icon.empty()) {
        Anchor anchor = iconLayoutData_;
        anchor.width = tab.iconWidth;
        anchor.height = tab.iconHeigth;
        add<ImageLoader>(getTexture(tab.icon), anchor);
    }
}

} // namespace client
