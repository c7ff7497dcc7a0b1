#pragma once

#include "base/EventDispatcher.h"

namespace platform {

/// A network of rewarded videos that are addressed by a location name.
class LocationAdNetwork : public base::EventDispatcher {
public:
    /// The data of both events is a `Video`.
    static constexpr std::string_view VIDEO_PREPARED = "videoPrepared";
    static constexpr std::string_view VIDEO_COMPLETED = "videoCompleted";

    struct Video {
        std::string location;
        int reward = 0;
    };

    struct Credentials {
        std::string appId;
        std::string appSignature;
    };

    virtual void start(Credentials credentials) = 0;
    virtual void prepareVideo(const std::string& location) = 0;
    virtual bool hasVideo(const std::string& location) const = 0;
    virtual void showVideo(const std::string& location) = 0;
};

/// A network of ads that are addressed by a zone id.
class ZoneAdNetwork : public base::EventDispatcher {
public:
    /// The data of every event is a `Report`.
    static constexpr std::string_view AD_AVAILABLE = "adAvailable";
    static constexpr std::string_view NO_AD_AVAILABLE = "noAdAvailable";
    static constexpr std::string_view NO_NETWORK = "noNetwork";
    static constexpr std::string_view EXPIRING = "expiring";
    static constexpr std::string_view OPENED = "opened";
    static constexpr std::string_view CLOSED = "closed";
    static constexpr std::string_view FAILED = "failed";
    static constexpr std::string_view SHOW_FINISHED = "showFinished";

    struct Report {
        std::string zoneId;
        std::string adId;
        bool completed = false;
        bool rewarded = false;
        std::string message;
    };

    virtual void initialize(std::string applicationKey) = 0;
    virtual void setDebugOutput(bool on) = 0;
    virtual void requestAd(const std::string& zoneId, bool preparedOnly) = 0;
    /// Shows the ad with the orientation unlocked.
    virtual void showAd(const std::string& adId) = 0;
    virtual std::string version() const = 0;
};

} // namespace platform
