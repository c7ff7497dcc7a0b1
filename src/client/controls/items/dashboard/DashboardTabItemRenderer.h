#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"

namespace client {

class IndicatorButton;
class ShadowLabel;

/// One tab of the dashboard's footer, named "dash-tab-<page>". A tap sends "select" with its `TabItemData` on the list.
class DashboardTabItemRenderer : public AbstractTouchableListItemRenderer {
public:
    explicit DashboardTabItemRenderer(double width) { setWidth(width); }

protected:
    void initialize() override;
    void commitData() override;
    void setSelection(bool selected) override;

private:
    bool isCurrent() const;
    void updateBadge();
    void showHand(bool shown);
    void navigator_dashboardTabChangedHandler(const Event& event);

    Ref<Image> iconDisplay_;
    Ref<ShadowLabel> titleDisplay_;
    Ref<IndicatorButton> badge_;
    Ref<DisplayObject> hand_;
};

} // namespace client
