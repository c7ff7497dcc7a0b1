#pragma once

#include "client/controls/items/shop/ExDefaultItemRenderer.h"

namespace client {

/// One of the day's card offers, with a ribbon that tells its discount until it is bought.
class ExSpecialItemRenderer : public ExDefaultItemRenderer {
public:
    using ExDefaultItemRenderer::ExDefaultItemRenderer;

protected:
    std::string_view refreshEvent() const override;
    void iconFactory() override;
    void titleFactory() override;
    Texture iconSourceProvider() const override;
    void showItem() override;
    bool isAchieved() const override { return exchange_->numExchanges > 0; }

private:
    Ref<ImageLoader> ribbon_;
    Ref<RTLLabel> discountDisplay_;
};

} // namespace client
