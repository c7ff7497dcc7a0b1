/*
 * Carries a tap on a shop item or book through to its rewards. The tap is sorted into a log line,
 * a popup or a direct exchange, and the choices made in the popups come back to that same
 * exchange. The exchange is applied locally first, which may open a reveal overlay; then a pending
 * entry is queued and the command is sent. The reply is matched to its entry, credits the rewards,
 * fills or abandons the overlay, and ends in the one place that enables the item again and tells
 * the listeners.
 */
#include "client/managers/ExchangeManager.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/overlays/rewards/FortuneOverlay.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/popups/ConfirmPopup.h"
#include "client/controls/popups/shop/BookDetailsPopup.h"
#include "client/controls/popups/shop/EmoteDetailsPopup.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/segments/ExchangeSegment.h"
#include "client/events/GameEvent.h"
#include "client/managers/TicketVideo.h"
#include "client/managers/TimeManager.h"
#include "client/managers/TutorialManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/utils/ResourceTexts.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/constants/PrefsTypes.h"
#include "core/constants/SegmentType.h"
#include "core/events/ExchangeEvent.h"
#include "platform/device/Analytics.h"

#include <algorithm>

namespace client {

using core::ExchangeItem;
using namespace core::ExchangeType;
using namespace core::MessageTypes;
using core::ResourceType::R4_CURRENCY_HARD;

namespace {

// Listens to the exchanger while one exchange runs. A gain of gems outranks a price in gems: an
// item that gives 50 is reported as a Source of 50, and one that costs 20 and gives none as a Sink
// of 20. An item that touches no gems is not reported.
void reportGems(const core::ExchangeEvent& event) {
    Analytics& analytics = *services().analytics;
    const ExchangeItem& item = event.item;
    const int gained = item.outcomes.get(R4_CURRENCY_HARD);
    if (!analytics.isInitialized() || (gained == 0 && !item.requirements.exists(R4_CURRENCY_HARD)))
        return;
    analytics.addResourceEvent({.flow = gained != 0 ? Analytics::Flow::Source : Analytics::Flow::Sink,
                                .currency = core::ResourceType::getName(R4_CURRENCY_HARD),
                                .amount = gained != 0 ? gained : item.requirements.get(R4_CURRENCY_HARD),
                                .itemType = getName(item.category),
                                .itemId = getName(item.type)});
}

/// The book that exchanging the item opens, if it opens one.
int bookOf(const ExchangeItem& item) {
    // A bundle has to be searched for its book, an item of BOOKS_50 is itself the book, and the
    // other categories name theirs in the outcome.
    if (item.category == C30_BUNDLES)
        return item.containBook();
    return item.category == BOOKS_50 ? item.type : item.outcome;
}

/// For an item that has just been exchanged; null if that opened no book.
Ref<EarnOverlay> openReveal(const ExchangeItem& item, int book) {
    // The state is read after the exchange: a book that is busy now has just begun to open, so
    // there is nothing to reveal yet. C100_FREES is exempt and gets its overlay whatever its
    // state.
    const bool onlyStarted =
        item.category != C100_FREES && item.getState(timeManager().now()) == ExchangeItem::CHEST_STATE_BUSY;
    // Books are held back only while they open; of the other items, only a bundle with a real book
    // in it gets an overlay.
    if (item.isBook() ? onlyStarted : item.category != C30_BUNDLES || !core::ResourceType::isBook(book))
        return nullptr;
    if (item.category == C110_BATTLES)
        reachTutorStep(core::PrefsTypes::T_013_BOOK_OPENED);
    // The explicit Ref gives both branches one common type, without which the conditional would
    // not compile.
    const auto overlay =
        item.category == C100_FREES ? Ref<EarnOverlay>(make<FortuneOverlay>(book)) : make<OpenBookOverlay>(book);
    navigator().addOverlay(overlay);
    return overlay;
}

} // namespace

ExchangeManager& exchangeManager() {
    return ExchangeManager::instance();
}

void ExchangeManager::process(ExchangeItem& item) {
    // Before the first battle win no item gets any further. The tap still passes through finish,
    // so the item is enabled again.
    if (player().get_battleswins() < 1)
        return finish(Event::ERROR, item.type);
    if (item.isBook())
        return processBook(item);
    if (!item.isEmote())
        return processPurchase(item);

    // The popup may be closed without a choice, and nothing here listens for that, so the tap
    // guard is released beforehand.
    item.enabled = true;
    // An emote that is bought already is the player's: its details show without the price, which would charge again
    // for nothing.
    const auto popup = make<EmoteDetailsPopup>(exchanger().items.get(item.type), item.numExchanges == 0);
    popup->once(Event::SELECT, this, &ExchangeManager::details_selectHandler);
    navigator().addPopup(popup);
}

void ExchangeManager::processBook(ExchangeItem& book) {
    book.enabled = true;
    const int state = book.getState(timeManager().now());
    if (state == ExchangeItem::CHEST_STATE_EMPTY)
        return;
    // A ready book needs no questions and is exchanged at once. Magics go on to the details popup
    // even when they are ready.
    if (state == ExchangeItem::CHEST_STATE_READY && book.category != C120_MAGICS) {
        // The rewards come with the server's reply, so the exchange starts with no outcomes left
        // on the book.
        book.outcomes = {};
        exchange(book);
    } else if (book.type == C104_STARS) {
        navigator().addLog(state == ExchangeItem::CHEST_STATE_BUSY
                               ? loc("popup_chest_message_110", {""})
                               : loc("exchange_hint_104", {ExchangeItem::FULL_STARS}));
    } else {
        const auto popup = make<BookDetailsPopup>(exchanger().items.get(book.type));
        popup->once(Event::SELECT, this, &ExchangeManager::details_selectHandler);
        navigator().addPopup(popup);
    }
}

void ExchangeManager::processPurchase(ExchangeItem& item) {
    const int currency = item.requirements.firstKey();
    const bool special = item.category == C20_SPECIALS;
    // A special that is bought already stays disabled.
    if (special && item.numExchanges > 0 && !item.requirements.empty())
        return;
    // Specials and gem prices are checked for funds before anything is opened. Other prices are
    // left to the exchange, whose RESPONSE_NOT_ENOUGH_REQS leads to the shop.
    if ((special || currency == R4_CURRENCY_HARD) && !player().has(item.requirements)) {
        logNotEnough(currency);
        finish(Event::ERROR, item.type);
    } else if (special || currency != R4_CURRENCY_HARD) {
        // Specials and prices in other currencies are exchanged without a question. What remains
        // has a gem price that the player can pay: it asks for confirmation, except C71_TICKET,
        // which shows an ad.
        exchange(item);
    } else if (item.type != C71_TICKET) {
        confirmGems(item);
    } else {
        if (!ticketVideo_)
            ticketVideo_ = make<TicketVideo>();
        ticketVideo_->showAd();
    }
}

void ExchangeManager::details_selectHandler(const Event& event) {
    // The exchange has to change the exchanger's own item, so the event's data serves only to name
    // the type.
    ExchangeItem& item = exchanger().items.at(event.data<ExchangeItem>().type);
    const int now = timeManager().now();
    const bool waiting = item.getState(now) == ExchangeItem::CHEST_STATE_WAIT;
    const bool jumpsQueue = waiting && exchanger().isBattleBookReady(item.type, now) == RESPONSE_ALREADY_SENT;
    // The popup stays open to offer the skip once the book has started opening.
    if (waiting && !jumpsQueue && event.target())
        event.target()->once(Event::SELECT, this, &ExchangeManager::details_selectHandler);
    // Gems are passed only for a waiting book that was answered with RESPONSE_ALREADY_SENT, and
    // their number follows from the cooldown of its outcome. In every other case 0 is sent on.
    exchange(item, jumpsQueue ? core::Exchanger::timeToHard(getCooldown(item.outcome)) : 0);
}

// Both handlers keep the type and look the item up again when they run, so no reference has to
// outlive the wait for an answer.
void ExchangeManager::confirmGems(const ExchangeItem& item) {
    const auto popup = make<ConfirmPopup>(loc("popup_sure_label"));
    const Handle declined = popup->once(Event::CLOSE, this, [this, type = item.type] { finish(Event::ERROR, type); });
    popup->once(Event::SELECT, this, [this, type = item.type, declined = declined]() mutable {
        // Must come before the exchange: otherwise closing the popup after a yes would also report
        // an error.
        declined.cancel();
        exchange(exchanger().items.at(type));
    });
    navigator().addPopup(popup);
}

int ExchangeManager::exchange(ExchangeItem& item, int hards) {
    const int now = timeManager().now();
    // The random outcome has to be drawn before bookOf reads the outcome below.
    if (item.category == C100_FREES)
        exchanger().findRandomOutcome(item, now);
    // The exchange empties a book's place.
    const int book = bookOf(item);

    // The listener lives only for this one call. If it stayed after a refused exchange, the next
    // one would be reported twice.
    Handle report = exchanger().once(Event::COMPLETE, this, &reportGems);
    const int result = exchanger().tryExchange(item, now, hards);
    report.cancel();

    // Only a lack of means keeps the command from the server. Any other result is sent, but only a
    // success opens a reveal.
    if (result == RESPONSE_NOT_ENOUGH_REQS)
        leadToShop(item);
    else
        send(item, hards, result == RESPONSE_SUCCEED ? openReveal(item, book) : nullptr);
    return result;
}

void ExchangeManager::leadToShop(const ExchangeItem& item) {
    // An empty price has no first key, so the message falls back to gems.
    const core::IntIntMap price = core::Exchanger::getRequierement(item, timeManager().now());
    logNotEnough(price.empty() ? R4_CURRENCY_HARD : price.firstKey());

    *ExchangeSegment::SELECTED_CATEGORY = ExchangeSegment::LINE_GEMS;
    // An active dashboard just turns its page. From another screen the tab is set before the pop,
    // so that a dashboard shown next can find it.
    if (DashboardScreen* dashboard = DashboardScreen::active())
        return dashboard->gotoPage(core::SegmentType::S0_SHOP);
    *DashboardScreen::TAB_INDEX = core::SegmentType::S0_SHOP;
    navigator().popScreen();
}

void ExchangeManager::send(const ExchangeItem& item, int hards, const Ref<EarnOverlay>& earnOverlay) {
    // What an earlier connection left unanswered was settled by the login since.
    if (!replies_.isActive()) {
        pending_.clear();
        replies_ = connection().onResponse(*this, SFSCommands::EXCHANGE,
                                           [this](const ServerObject& reply) { replyHandler(reply); });
    }
    // Queued before the command leaves, so that the reply finds its entry. The overlay is held
    // weakly, since the player may close it before the answer comes.
    pending_.push_back({item.type, earnOverlay});
    dispatch(BEGIN_INTERACTION, item);

    ServerObject params{{"type", item.type}};
    if (hards > 0)
        params.put("hards", hards);
    connection().sendExtensionRequest(SFSCommands::EXCHANGE, std::move(params));
}

void ExchangeManager::replyHandler(const ServerObject& reply) {
    // A server that fails before it gets to the item, or when it saves, does not name it.
    const auto answered = reply.containsKey("type") ? std::ranges::find(pending_, reply.getInt("type"), &Pending::type)
                                                    : pending_.begin();
    // With types 111 and 112 waiting, a reply that names 112 settles the second entry, and one
    // without a type settles 111, the oldest. A reply that fits no entry is dropped and credits
    // nothing.
    if (answered == pending_.end())
        return;
    // The type and the overlay are taken out first, because erasing the entry invalidates the
    // iterator.
    const int type = answered->type;
    const auto earnOverlay = answered->earnOverlay.lock();
    pending_.erase(answered);

    const bool agreed = reply.getInt("response") == RESPONSE_SUCCEED;
    if (agreed && reply.containsKey("rewards")) {
        const core::IntIntMap rewards = EarnOverlay::getOutcomse(reply.getArray("rewards"));
        // The player is credited even if the overlay is gone by now.
        player().addResources(rewards);
        if (earnOverlay) {
            earnOverlay->setOutcomes(rewards);
            earnOverlay->once(Event::CLOSE, this, &ExchangeManager::gotoDeckTutorial);
        }
    } else if (earnOverlay) {
        // Reached by a refusal and by an agreement without rewards: in both cases the overlay has
        // nothing to wait for.
        earnOverlay->abandon();
    }
    finish(agreed ? END_INTERACTION : Event::ERROR, type);
}

void ExchangeManager::gotoDeckTutorial() {
    if (!player().inSlotTutorial())
        return;
    reachTutorStep(core::PrefsTypes::T_015_DECK_FOCUS);
    tutorials().dispatch(GameEvent::TUTORIAL_TASKS_FINISH, TutorialData{.name = "open_book_end"});
}

void ExchangeManager::finish(std::string_view event, int type) {
    // A type that the exchanger does not hold still sends the event, without data, so that
    // listeners are not left waiting. Otherwise the item is enabled first, and a listener already
    // sees it that way.
    const auto item = exchanger().items.get(type);
    if (!item)
        return dispatch(event);
    item->enabled = true;
    dispatch(event, *item);
}

} // namespace client
