#pragma once

#include "client/controls/items/shop/ExDefaultItemRenderer.h"

namespace client {

/// An emote on offer.
class ExEmotItemRenderer : public ExDefaultItemRenderer {
public:
    using ExDefaultItemRenderer::ExDefaultItemRenderer;

protected:
    std::string_view refreshEvent() const override;
    void iconFactory() override;
    void titleFactory() override {}
    Texture iconSourceProvider() const override;
};

} // namespace client
