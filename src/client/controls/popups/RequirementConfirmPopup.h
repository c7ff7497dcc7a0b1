#pragma once

#include "client/controls/popups/ConfirmPopup.h"
#include "core/utils/maps/IntIntMap.h"

namespace client {

/// Offers to pay in gems for what the player lacks. Accepting sends "select", or "error" if the gems do not suffice.
/// It spends nothing itself.
class RequirementConfirmPopup : public ConfirmPopup {
public:
    RequirementConfirmPopup(std::string message, const core::IntIntMap& requirements);

    /// The price, as of the popup's making.
    const int numHards;

protected:
    void initialize() override;
    void acceptButton_triggeredHandler() override;
};

} // namespace client
