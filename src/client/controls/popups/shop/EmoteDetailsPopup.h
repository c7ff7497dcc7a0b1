#pragma once

#include "client/controls/popups/SimpleHeaderPopup.h"
#include "core/exchanges/ExchangeItem.h"

namespace client {

/// An emote on offer, playing. Its price button, named "accept", sends "select" with a copy of the item and closes it.
class EmoteDetailsPopup : public SimpleHeaderPopup {
public:
    explicit EmoteDetailsPopup(std::shared_ptr<core::ExchangeItem> exchange, bool showButton = true);

protected:
    void initialize() override;
    void showElements() override;

private:
    std::shared_ptr<core::ExchangeItem> exchange_;
    bool showButton_;
};

} // namespace client
