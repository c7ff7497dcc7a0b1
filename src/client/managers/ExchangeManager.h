#pragma once

#include "client/Run.h"
#include "client/managers/BaseManager.h"
#include "core/exchanges/ExchangeItem.h"

#include <deque>

namespace platform {
class ServerObject;
}

namespace client {

class EarnOverlay;
class TicketVideo;

/// The road of every shop item, offer and book from a tap to its rewards. An exchange is applied to the player at
/// once; the server's reply adds what only it decides, and nothing is taken back if it refuses.
///
/// Its events, "error" among them, carry a copy of the `core::ExchangeItem` or nothing: read them with `dataIf`.
class ExchangeManager final : public BaseManager, public Singleton<ExchangeManager> {
public:
    /// The player already shows the exchange, and the command is about to be sent.
    static constexpr std::string_view BEGIN_INTERACTION = "beginInteraction";
    /// The server has agreed.
    static constexpr std::string_view END_INTERACTION = "endInteraction";

    /// Answers a tap on one of the exchanger's items with a hint, a popup or the exchange itself. A caller may guard
    /// against a second tap by clearing the item's `enabled`, which is set again however the road ends.
    void process(core::ExchangeItem& item);
    /// Answers the local result, a reply code. `hards` confirms the gems that open a waiting book at once.
    int exchange(core::ExchangeItem& item, int hards = 0);

private:
    /// A command that waits for its reply.
    struct Pending {
        int type = 0;
        Weak<EarnOverlay> earnOverlay;
    };

    void processBook(core::ExchangeItem& book);
    void processPurchase(core::ExchangeItem& item);
    void details_selectHandler(const Event& event);
    void confirmGems(const core::ExchangeItem& item);
    void leadToShop(const core::ExchangeItem& item);

    void send(const core::ExchangeItem& item, int hards, const Ref<EarnOverlay>& earnOverlay);
    void replyHandler(const ServerObject& reply);
    void gotoDeckTutorial();
    /// Releases the item's tap guard and tells the listeners.
    void finish(std::string_view event, int type);

    /// Oldest first, which is the order in which the server answers.
    std::deque<Pending> pending_;
    Handle replies_;
    Ref<TicketVideo> ticketVideo_;
};

} // namespace client
