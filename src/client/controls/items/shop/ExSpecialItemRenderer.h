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

private:
    Ref<ImageLoader> ribbon_;
    Ref<RTLLabel> discountDisplay_;
};

} // namespace client
