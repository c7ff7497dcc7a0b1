/*
 * Draws a tab as a skin that follows the row's state, with an optional label and icon taken from
 * its `Tab`. Label and icon are created at the first commit that needs them, and later commits
 * only change what they show.
 */
#include "client/controls/items/TabsHeaderItemRenderer.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"

namespace client {

void TabsHeaderItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setWidth(390);
    // Has to come first, as it sets the `skin_` that the next two lines add textures to.
    setSkin(make<ImageSkin>(MainTheme::tabUpSkinTexture(), MainTheme::TAB_SCALE9_GRID));
    skin_->setTextureForState(STATE_SELECTED, MainTheme::tabSelectedSkinTexture());
    skin_->setTextureForState(STATE_DISABLED, MainTheme::tabDisabledSkinTexture());
}

void TabsHeaderItemRenderer::commitData() {
    const Tab& tab = item<Tab>();
    setName(fmt::format("tab-{}", index()));
    // A tab without a width leaves the row as wide as it was, 390 at first.
    if (tab.width)
        setWidth(*tab.width);
    if (!labelDisplay_ && !tab.label.empty())
        labelDisplay_ = add<ShadowLabel>({.color = tab.labelColor, .fontSize = tab.labelSize, .touchable = false},
                                         labelLayoutData_);
    if (labelDisplay_)
        labelDisplay_->setText(tab.label);
    if (!iconDisplay_ && !tab.icon.empty()) {
        Anchor anchor = iconLayoutData_;
        anchor.width = tab.iconWidth;
        anchor.height = tab.iconHeigth;
        iconDisplay_ = add<ImageLoader>(anchor);
    }
    // An empty texture clears the icon that an earlier tab may have left in this row.
    if (iconDisplay_)
        iconDisplay_->setSource(tab.icon.empty() ? Texture{} : getTexture(tab.icon));
}

} // namespace client
