/*
 * Leads the player from a request for a ticket to a rewarded video and on to the exchange. Control
 * passes from `showAd` to the popup's select handler and from there to the completion handler,
 * which exchanges the ticket item. A refusal by preference, a lack of video and the popup's
 * closing go through `end`, which enables the item again.
 */
#include "client/managers/TicketVideo.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/popups/shop/AdConfirmPopup.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/VideoAdsManager.h"
#include "core/Game.h"
#include "core/constants/PrefsTypes.h"

namespace client {

namespace {

bool allowsAds() {
    return player().prefs.getAsBool(core::PrefsTypes::SETTINGS_5_ADS);
}

core::ExchangeItem& ticket() {
    return exchanger().items.at(core::ExchangeType::C71_TICKET);
}

} // namespace

void TicketVideo::showAd() {
    VideoAdsManager& ads = VideoAdsManager::instance();
    ads.adProvider = VideoAdsManager::AD_PROVIDER_LOCATIONS;
    // The ticket's tile stays disabled.
    if (player().inTutorial())
        return;
    if (!allowsAds())
        return end("popup_ad_disabled");
    if (!ads.hasAd()) {
        // This prepares a video for a later attempt; the present one still ends with the message.
        ads.requestAd(VideoAdsManager::TYPE_CHESTS, false);
        return end("popup_ad_not_available");
    }

    const auto popup = make<AdConfirmPopup>();
    popup->once(Event::SELECT, this, &TicketVideo::popup_selectHandler);
    popup->on(Event::CLOSE, this, [] { end(); });
    navigator().addPopup(popup);
}

void TicketVideo::popup_selectHandler() {
    VideoAdsManager& ads = VideoAdsManager::instance();
    // Both conditions are read again, because either can change while the popup is open.
    if (!ads.hasAd() || !allowsAds())
        return;
    // An abandoned video reports nothing; its listener then serves the next one.
    ads.once(Event::COMPLETE, this, &TicketVideo::videoAds_completeHandler);
    ads.showAd(VideoAdsManager::TYPE_CHESTS);
}

void TicketVideo::videoAds_completeHandler(const Event& event) {
    const auto* completion = event.dataIf<VideoAdsManager::Completion>();
    // The zone network's "complete" carries a `VideoAd` instead, so it exchanges nothing here, and
    // neither does a reward of 0.
    if (!completion || completion->reward == 0)
        return;
    exchangeManager().exchange(ticket());
    exchangeManager().dispatch(ExchangeManager::END_INTERACTION, ticket());
}

void TicketVideo::end(std::string_view message) {
    if (!message.empty())
        navigator().addLog(loc(message));
    ticket().enabled = true;
    exchangeManager().dispatch(ExchangeManager::END_INTERACTION);
}

} // namespace client
