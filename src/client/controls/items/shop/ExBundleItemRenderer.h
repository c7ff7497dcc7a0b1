#pragma once

#include "client/controls/items/shop/ExDefaultItemRenderer.h"

namespace client {

/// A bundle on offer, as wide as its panel: its contents, its price below the old one, and its discount.
class ExBundleItemRenderer : public ExDefaultItemRenderer {
public:
    using ExDefaultItemRenderer::ExDefaultItemRenderer;

protected:
    void iconFactory() override;
    void titleFactory() override {}
    void showItem() override;
    /// The tile is drawn once, since its panel folds away after a purchase.
    void resetData(const core::ExchangeItem& exchanged) override;

private:
    Ref<LayoutGroup> showcase_;
};

} // namespace client
