#pragma once

#include "client/Run.h"
#include "client/managers/BaseManager.h"

namespace client {

/// The links that send the player to the store of the build's market.
class BillingManager final : public BaseManager, public Singleton<BillingManager> {
public:
    /// Opens the page for rating the game; a market without one does nothing.
    void rate() const;
    std::string getDownloadURL() const;
    void share() const;
};

} // namespace client
