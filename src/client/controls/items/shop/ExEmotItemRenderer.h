/*
 * Declares a shop tile that shows a framed emote without a title and counts as achieved after its
 * first exchange.
 */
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
    void showItem() override;
    bool isAchieved() const override { return exchange_->numExchanges > 0; }
};

} // namespace client
