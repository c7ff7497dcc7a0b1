#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "core/exchanges/ExchangeItem.h"

namespace client {

/// The base of the shop's tiles and the book slots. Its list item is the type of an exchange item, an `int`, and it has
/// the list's typical size.
class ExBaseItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

    /// The event of the exchange manager at which the tile follows an exchange.
    virtual std::string_view refreshEvent() const;
    /// Redraws after the exchange of any item, and flies out what its own has given.
    virtual void resetData(const core::ExchangeItem& exchanged);
    virtual void showAchieveAnimation(const core::ExchangeItem& exchanged);

    /// Null when the exchanger has no such item.
    std::shared_ptr<core::ExchangeItem> exchange_;
};

} // namespace client
