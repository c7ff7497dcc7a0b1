#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "client/controls/texts/RTLLabel.h"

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
    double width = 390;
};

/// One tab, named "tab-" and its index.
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
};

} // namespace client
