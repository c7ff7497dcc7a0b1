#include "client/controls/flows/OfferFlow.h"

#include "base/Numbers.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/tutorial/RatingMessageOverlay.h"
#include "client/controls/segments/social/InboxSegment.h"
#include "client/managers/BillingManager.h"
#include "client/managers/UserPrefs.h"
#include "client/utils/Localizations.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "platform/runtime/Desktop.h"

namespace client {
namespace {

using namespace core::PrefsTypes;

/// For how many more wins an answer puts its offer off.
constexpr int WINS_AFTER_ACCEPTING = 1000;
constexpr int WINS_AFTER_DECLINING = 50;

std::optional<int> dueOffer() {
    for (const int offer : {OFFER_30_RATING, OFFER_31_TELEGRAM, OFFER_32_INSTAGRAM, OFFER_33_FRIENDSHIP})
        if (player().get_battleswins() > player().prefs.getAsInt(offer))
            return offer;
    return std::nullopt;
}

void putOff(int offer, int wins) {
    userPrefs().setInt(offer, base::wrapAdd(player().prefs.getAsInt(offer), wins));
}

void openPage(std::string_view addressKey) {
    services().desktop->openLink(Localizations::instance().get(addressKey));
}

void accept(int offer) {
    switch (offer) {
    case OFFER_30_RATING: BillingManager::instance().rate(); break;
    case OFFER_31_TELEGRAM: openPage("setting_value_311"); break;
    case OFFER_32_INSTAGRAM: openPage("setting_value_312"); break;
    case OFFER_33_FRIENDSHIP: navigator().gotoBuddies(); break;
    }
    putOff(offer, WINS_AFTER_ACCEPTING);
}

void decline(int offer) {
    // A player who is not happy can tell us why.
    if (offer == OFFER_30_RATING)
        InboxSegment::openThread();
    putOff(offer, WINS_AFTER_DECLINING);
}

} // namespace

void OfferFlow::show() {
    const std::optional<int> due = dueOffer();
    if (!due)
        return;
    const int offer = *due;
    const TutorialTask task{
        .type = TutorialTask::TYPE_CONFIRM, .message = fmt::format("popup_offer_{}", offer), .data = offer};
    const Ref<TutorialMessageOverlay> overlay =
        offer == OFFER_30_RATING ? make<RatingMessageOverlay>(task) : make<TutorialMessageOverlay>(task);

    const auto answerHandler = [this, offer](const Event& event) {
        event.target()->off(Event::SELECT, this);
        event.target()->off(Event::CANCEL, this);
        event.type() == Event::SELECT ? accept(offer) : decline(offer);
    };
    overlay->on(Event::SELECT, this, answerHandler);
    overlay->on(Event::CANCEL, this, answerHandler);
    navigator().addOverlay(overlay);
}

} // namespace client
