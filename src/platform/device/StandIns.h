#pragma once

#include "platform/device/AdNetworks.h"
#include "platform/device/Analytics.h"
#include "platform/device/Attribution.h"
#include "platform/device/GameServices.h"
#include "platform/device/PushMessaging.h"

#include <deque>
#include <optional>
#include <set>

/// Local stand-ins for the outside services. They contact nobody, record what they are given, and succeed unless
/// their `fails` is set. Their answers come with a later turn of the scheduler, as a real service's would.
namespace platform {

struct Services;

class LocalAnalytics final : public Analytics {
public:
    bool isSupported() const override { return true; }
    void start(Config given) override;
    bool isInitialized() const override { return config.has_value(); }
    void addDesignEvent(std::string id) override { record(designEvents, std::move(id)); }
    void addResourceEvent(ResourceEvent event) override { record(resourceEvents, std::move(event)); }
    void addErrorEvent(ErrorEvent event) override { record(errorEvents, std::move(event)); }

    bool fails = false;
    std::optional<Config> config;
    /// The latest events of each kind.
    std::deque<std::string> designEvents;
    std::deque<ResourceEvent> resourceEvents;
    std::deque<ErrorEvent> errorEvents;

private:
    static constexpr std::size_t KEPT_EVENTS = 200;

    template <class Event>
    void record(std::deque<Event>& events, Event event) {
        if (isInitialized())
            events.push_back(std::move(event));
        if (events.size() > KEPT_EVENTS)
            events.pop_front();
    }
};

class LocalAttribution final : public Attribution {
public:
    bool isSupported() const override { return !fails; }
    void start(std::string given) override { appId = std::move(given); }

    bool fails = false;
    std::optional<std::string> appId;
};

/// Has no token until it is given one.
class LocalPushMessaging final : public PushMessaging {
public:
    bool start() override { return started = !fails; }
    std::string token() const override { return started ? token_ : ""; }
    void refreshToken(std::string token);

    bool fails = false;
    bool started = false;

private:
    std::string token_;
};

/// Its videos have nothing to show: they complete at once with `reward`.
class LocalLocationAds final : public LocationAdNetwork {
public:
    void start(Credentials given) override { credentials = std::move(given); }
    void prepareVideo(const std::string& location) override;
    bool hasVideo(const std::string& location) const override { return prepared_.contains(location); }
    void showVideo(const std::string& location) override;

    bool fails = false;
    int reward = 1;
    std::optional<Credentials> credentials;
    int requests = 0;

private:
    std::set<std::string> prepared_;
};

/// Has one ad for each zone, whose id is the zone's.
class LocalZoneAds final : public ZoneAdNetwork {
public:
    void initialize(std::string given) override { applicationKey = std::move(given); }
    void setDebugOutput(bool on) override { debugOutput = on; }
    void requestAd(const std::string& zoneId, bool preparedOnly) override;
    void showAd(const std::string& adId) override;
    std::string version() const override { return "local"; }

    bool fails = false;
    std::optional<std::string> applicationKey;
    bool debugOutput = false;
};

/// Signs `player` in when asked to, never by itself.
class LocalGameServices final : public GameServices {
public:
    void initialize(bool) override { initialized_ = true; }
    bool isInitialized() const override { return initialized_; }
    bool isAuthenticated() const override { return authenticated_; }
    void authenticate() override;
    void signOut() override { authenticated_ = false; }

    bool fails = false;
    Player player;

private:
    bool initialized_ = false;
    bool authenticated_ = false;
};

/// One of each.
struct StandIns {
    /// Puts all six into `services`.
    void serve(Services& services);

    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalPushMessaging push;
    LocalLocationAds locationAds;
    LocalZoneAds zoneAds;
    LocalGameServices gameServices;
};

} // namespace platform
