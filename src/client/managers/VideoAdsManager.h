#pragma once

#include "client/Run.h"
#include "platform/device/AdNetworks.h"

#include <optional>

namespace client {

/// One zone of the zone network.
struct VideoAd {
    int type = 0;
    std::string zoneId;
    /// The ad that is ready to show.
    std::optional<std::string> adId;
    /// How the last show ended.
    bool completed = false;
    bool rewarded = false;
    /// Shows the ad as soon as it arrives.
    bool autoPlay = false;

    bool available() const { return adId.has_value(); }
};

/// Rewarded videos from either of two networks. It grants nothing; it passes on what the network reports.
///
/// The location network gives "ready" when a video is prepared, "complete" with a `Completion`, and `FAILED`.
/// The zone network gives `ADDED` and "complete", both with a copy of the zone's `VideoAd`.
class VideoAdsManager final : public base::EventDispatcher, public Singleton<VideoAdsManager> {
public:
    static constexpr int TYPE_OPERATIONS = 0;
    static constexpr int TYPE_CHESTS = 1;
    enum Provider { AD_PROVIDER_ZONES, AD_PROVIDER_LOCATIONS };

    static constexpr const char* DEFAULT_LOCATION = "Default";
    /// A show was asked for while no video was prepared.
    static constexpr std::string_view FAILED = "didFailToLoadRewardedVideo";
    static constexpr std::string_view ADDED = "added";

    struct Completion {
        std::string zone;
        int reward = 0;
    };

    VideoAdsManager();

    /// Whether the location network holds a prepared video.
    bool hasAd() const { return hasAd_; }

    /// `type` and `isCached` matter to the zone network only, `location` to the other.
    void requestAd(int type, bool isCached) { requestAdIn(type, isCached, DEFAULT_LOCATION); }
    void requestAdIn(int type, bool isCached, const std::string& location);
    void showAd(int type) { showAdIn(type, DEFAULT_LOCATION); }
    void showAdIn(int type, const std::string& location);

    /// Null under the location network.
    VideoAd* getAdByType(int type);
    void requestAll();
    std::string zoneNetworkVersion() const;

    Provider adProvider = AD_PROVIDER_ZONES;

private:
    using Report = platform::ZoneAdNetwork::Report;

    void startZoneNetwork();
    void startLocationNetwork();
    VideoAd* zoneOfType(int type);
    VideoAd* zoneOf(const Report& report, std::string_view caller);

    void locations_preparedHandler();
    void locations_completedHandler(base::Event& event);
    void zones_adAvailableHandler(base::Event& event);
    void zones_adGoneHandler(base::Event& event);
    void zones_showFinishedHandler(base::Event& event);

    std::vector<VideoAd> zones_;
    bool locationNetworkRuns_ = false;
    bool hasAd_ = false;
};

} // namespace client
