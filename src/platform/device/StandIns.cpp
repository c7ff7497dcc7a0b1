/*
 * Plays the part of the outside services within the process. Most requests queue their answer with
 * `after`, so listeners hear of it once the requesting call has returned, and the public fields
 * steer the outcome.
 */
#include "platform/device/StandIns.h"

#include "platform/runtime/Services.h"

#include <stdexcept>

namespace platform {

void LocalAnalytics::start(Config given) {
    // Throws before `config` is set, since `isInitialized` depends on it.
    if (fails)
        throw std::runtime_error("The analytics service cannot start");
    config = std::move(given);
}

// A token given before the start is kept without an event; `token` returns it once the service has
// started.
void LocalPushMessaging::refreshToken(std::string token) {
    token_ = std::move(token);
    if (started)
        dispatch(TOKEN_REFRESHED);
}

void LocalLocationAds::prepareVideo(const std::string& location) {
    // Counts refused requests as well.
    ++requests;
    if (fails || !credentials)
        return;
    after({}, [this, location] {
        prepared_.insert(location);
        dispatch(VIDEO_PREPARED, Video{location});
    });
}

void LocalLocationAds::showVideo(const std::string& location) {
    // Erasing uses the video up: a second show needs another `prepareVideo`, and an unprepared
    // location brings no event.
    if (prepared_.erase(location))
        after({}, [this, location] { dispatch(VIDEO_COMPLETED, Video{location, reward}); });
}

void LocalZoneAds::requestAd(const std::string& zoneId, bool) {
    // `fails` is read when the answer is sent, not when the ad is requested.
    after({}, [this, zoneId] { dispatch(fails ? NO_AD_AVAILABLE : AD_AVAILABLE, Report{zoneId, zoneId}); });
}

void LocalZoneAds::showAd(const std::string& adId) {
    after({}, [this, adId] {
        // A failing show still finishes, with `completed` and `rewarded` false.
        dispatch(SHOW_FINISHED, Report{.zoneId = adId, .adId = adId, .completed = !fails, .rewarded = !fails});
    });
}

void LocalGameServices::authenticate() {
    after({}, [this] {
        // Set before the event, so that a listener asking `isAuthenticated` gets the new state. A
        // refused attempt also ends an earlier sign-in.
        authenticated_ = !fails;
        if (authenticated_)
            dispatch(SIGN_IN_SUCCEEDED, player);
        else
            dispatch(SIGN_IN_FAILED, std::string("The sign-in was refused."));
    });
}

// Hands out pointers to its own members, so this object must outlive their use through `services`.
void StandIns::serve(Services& services) {
    services.analytics = &analytics;
    services.attribution = &attribution;
    services.push = &push;
    services.locationAds = &locationAds;
    services.zoneAds = &zoneAds;
    services.gameServices = &gameServices;
}

} // namespace platform
