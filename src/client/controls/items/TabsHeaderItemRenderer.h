#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/texts/RTLLabel.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// The item of a `TabsHeader`.
struct Tab {
    std::string label;
    Color labelColor = DEFAULT_TEXT_COLOR;
    double labelSize = 0.8;
    /// The name of a texture.
    std::string icon;
    std::optional<double> iconWidth;
    std::optional<double> iconHeigth;
    /// Without one, the tab keeps the width it has: 390, or that of an earlier item.
    std::optional<double> width;
};

/// One tab, named "tab-" and its index. Its label and icon are made for the first item that has them, so their
/// colour, size and the icon's size are those of that item.
class TabsHeaderItemRenderer : public AbstractTouchableListItemRenderer {
public:
    explicit TabsHeaderItemRenderer(Anchor labelLayoutData = Anchor::center(), Anchor iconLayoutData = Anchor::center())
        : labelLayoutData_(labelLayoutData), iconLayoutData_(iconLayoutData) {}

protected:
    void initialize() override;
    void commitData() override;

private:
    Anchor labelLayoutData_;
    Anchor iconLayoutData_;
    Ref<Label> labelDisplay_;
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
