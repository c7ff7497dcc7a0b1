/*
 * Puts two ad networks behind one set of calls, with `adProvider` choosing which of them a request
 * or a show goes to. For the zone network, each zone's record holds the id of its waiting ad: the
 * available handler fills it, and showing the ad or losing it empties it. For the location network
 * a single flag, `hasAd_`, follows the prepared and completed events. Both networks are started by
 * the constructor, whichever provider is chosen later.
 */
#include "client/managers/VideoAdsManager.h"

#include "base/Trace.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"

#include <utility>

namespace client {

using base::Event;
using platform::LocationAdNetwork;
using platform::ZoneAdNetwork;

// The zone records are made before the networks start, because the zone handlers look them up by
// id.
VideoAdsManager::VideoAdsManager()
    : zones_{{TYPE_CHESTS, settings().chestsAdZone}, {TYPE_OPERATIONS, settings().operationsAdZone}} {
    startZoneNetwork();
    startLocationNetwork();
}

void VideoAdsManager::startZoneNetwork() {
    ZoneAdNetwork& network = *services().zoneAds;
    network.initialize(settings().zoneAdsKey);
    network.setDebugOutput(true);
    network.on(ZoneAdNetwork::AD_AVAILABLE, this, &VideoAdsManager::zones_adAvailableHandler);
    network.on(ZoneAdNetwork::SHOW_FINISHED, this, &VideoAdsManager::zones_showFinishedHandler);
    // After any of these three reports the zone has no ad to show, so they share the handler that
    // clears the id.
    for (const auto type : {ZoneAdNetwork::NO_AD_AVAILABLE, ZoneAdNetwork::NO_NETWORK, ZoneAdNetwork::EXPIRING})
        network.on(type, this, &VideoAdsManager::zones_adGoneHandler);
    for (const auto type : {ZoneAdNetwork::OPENED, ZoneAdNetwork::CLOSED, ZoneAdNetwork::FAILED})
        network.on(type, this,
                   [](Event& event) { base::trace("Ad {} {}", event.type(), event.data<Report>().message); });
}

void VideoAdsManager::startLocationNetwork() {
    LocationAdNetwork& network = *services().locationAds;
    const AppModel::Platform system = appModel().platform;
    if (system == AppModel::PLATFORM_ANDROID)
        network.start({settings().androidAdsAppId, settings().androidAdsSignature});
    else if (system == AppModel::PLATFORM_IOS)
        network.start({settings().iosAdsAppId, settings().iosAdsSignature});
    else
        return;
    // Set on Android and iOS only. Elsewhere the function has returned by now, with no listeners
    // added and the flag still false.
    locationNetworkRuns_ = true;
    network.on(LocationAdNetwork::VIDEO_PREPARED, this, &VideoAdsManager::locations_preparedHandler);
    network.on(LocationAdNetwork::VIDEO_COMPLETED, this, &VideoAdsManager::locations_completedHandler);
}

void VideoAdsManager::requestAdIn(int type, bool isCached, const std::string& location) {
    // If the location provider is chosen but its network does not run, control goes on to the zone
    // lookup. That gives null for this provider, so the request ends in a trace.
    if (adProvider == AD_PROVIDER_LOCATIONS && locationNetworkRuns_)
        return services().locationAds->prepareVideo(location);
    if (VideoAd* zone = zoneOfType(type)) {
        // An uncached request is meant to be shown at once; `zones_adAvailableHandler` reads this
        // flag when the ad arrives.
        zone->autoPlay = !isCached;
        services().zoneAds->requestAd(zone->zoneId, isCached);
    }
}

void VideoAdsManager::showAdIn(int type, const std::string& location) {
    if (adProvider == AD_PROVIDER_LOCATIONS) {
        if (services().locationAds->hasVideo(location))
            return services().locationAds->showVideo(location);
        // The missing video is prepared for a later show. This show is given up with `FAILED`, and
        // the caller has to ask again, for instance after "ready".
        requestAdIn(type, true, location);
        return dispatch(FAILED);
    }
    VideoAd* zone = zoneOfType(type);
    // The id is taken out of the record as the ad is shown, so `available()` is false until the
    // network reports another ad and the same one is not shown twice.
    if (zone && zone->available())
        services().zoneAds->showAd(*std::exchange(zone->adId, std::nullopt));
    else if (zone)
        base::trace("Zone {} has not any ad.", zone->zoneId);
}

// The pointer leads into `zones_`, which keeps its size after construction, so it stays valid as
// long as the manager does.
VideoAd* VideoAdsManager::getAdByType(int type) {
    const auto found = std::ranges::find(zones_, type, &VideoAd::type);
    return adProvider == AD_PROVIDER_ZONES && found != zones_.end() ? &*found : nullptr;
}

void VideoAdsManager::requestAll() {
    // Requests are cached ones, which also turns `autoPlay` off for each zone: the ads wait for a
    // call to `showAd`.
    if (adProvider == AD_PROVIDER_ZONES)
        for (const VideoAd& zone : zones_)
            requestAd(zone.type, true);
}

std::string VideoAdsManager::zoneNetworkVersion() const {
    return services().zoneAds->version();
}

VideoAd* VideoAdsManager::zoneOfType(int type) {
    VideoAd* zone = getAdByType(type);
    if (!zone)
        base::trace("Type {} not found.", type);
    return zone;
}

VideoAd* VideoAdsManager::zoneOf(const Report& report, std::string_view caller) {
    const auto found = std::ranges::find(zones_, report.zoneId, &VideoAd::zoneId);
    if (found != zones_.end())
        return &*found;
    base::trace("{}::Zone {} not found.", caller, report.zoneId);
    return nullptr;
}

void VideoAdsManager::locations_preparedHandler() {
    hasAd_ = true;
    dispatch(Event::READY);
}

void VideoAdsManager::locations_completedHandler(Event& event) {
    const auto& [location, reward] = event.data<LocationAdNetwork::Video>();
    // Cleared before the event, so that a listener asking `hasAd()` does not count the video just
    // watched. The next one is requested after the listeners have run.
    hasAd_ = false;
    dispatch(Event::COMPLETE, Completion{location, reward});
    requestAdIn(TYPE_CHESTS, true, location);
}

void VideoAdsManager::zones_adAvailableHandler(Event& event) {
    VideoAd* zone = zoneOf(event.data<Report>(), "onAdAvailable");
    if (!zone)
        return;
    // The id must be stored before `showAd`, which takes it from the record. Under the zone
    // provider, the copy sent with `ADDED` after an automatic show therefore has no `adId` any
    // more.
    zone->adId = event.data<Report>().adId;
    if (zone->autoPlay)
        showAd(zone->type);
    dispatch(ADDED, *zone);
}

void VideoAdsManager::zones_adGoneHandler(Event& event) {
    // A zone without a record is ignored without a word.
    const auto found = std::ranges::find(zones_, event.data<Report>().zoneId, &VideoAd::zoneId);
    if (found != zones_.end())
        found->adId.reset();
}

void VideoAdsManager::zones_showFinishedHandler(Event& event) {
    const Report& report = event.data<Report>();
    if (VideoAd* zone = zoneOf(report, "onAdShowFinished")) {
        // The outcome is written to the record before the event, because the listeners get a copy
        // of it.
        zone->completed = report.completed;
        zone->rewarded = report.rewarded;
        dispatch(Event::COMPLETE, *zone);
    }
}

} // namespace client
