#pragma once

#include "client/managers/BaseManager.h"

namespace client {

/// The tickets that are paid for by watching a video. Nothing is exchanged until the network reports a reward.
class TicketVideo final : public BaseManager {
public:
    /// Asks for the player's consent, or tells why there is no video.
    void showAd();

private:
    void popup_selectHandler();
    void videoAds_completeHandler(const Event& event);
    /// `message` is a locale key.
    static void end(std::string_view message = {});
};

} // namespace client
