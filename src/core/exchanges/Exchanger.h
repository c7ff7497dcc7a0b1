#pragma once

#include "core/events/ExchangeEvent.h"
#include "core/exchanges/ExchangeItem.h"

namespace core {

class Game;

/// The economy: what things are worth, and the one operation that trades a player's resources. Times are in seconds.
class Exchanger : public base::EventDispatcher {
public:
    explicit Exchanger(Game& game) : game(&game) {}

    /// A gem is worth 20 coins, half a ticket, 25 units of real money or ten minutes. All conversions round up.
    static int ticketToHard(int count);
    static int hardToTicket(int count);
    static int realToTicket(int count);
    static int realToHard(int count);
    static int hardToReal(int count);
    static int softToHard(int count);
    static int hardToSoft(int count);
    static int timeToHard(int seconds);
    static int cardToSoft(int count, int rarity);
    static int fixedRound(int count);

    /// The worth of a bundle in gems, in coins (tickets and books aside) and in real money.
    static int toHard(const IntIntMap& map);
    static int toSoft(const IntIntMap& map);
    static int toReal(const IntIntMap& map);
    /// A book's contents, with all its cards counted as one common type.
    static IntIntMap estimateBookOutcome(int book, int league, double coef);

    /// What exchanging the item costs at this moment.
    static IntIntMap getRequierement(const ExchangeItem& item, int now);
    /// Whether the item of this type may start opening, as a reply code; `RESPONSE_ALREADY_SENT` means that another
    /// slot is opening.
    int isBattleBookReady(int type, int now) const;
    /// Of several such items the one of the highest type; null when there is none.
    std::shared_ptr<ExchangeItem> findItem(int category, int state, int now, int exception = -1) const;

    /// Books come in a fixed sequence, by the number that the player has had.
    int getEarnedBattleBooks(int now) const;
    static int getFreeBook(int count);
    int getBattleBook(int count) const;
    /// Puts the next book of its sequence into the item.
    void findRandomOutcome(ExchangeItem& item, int now) const;

    /// Charges the item's price and grants its outcomes, unless they hold a book, whose contents the server draws; or
    /// starts a waiting battle book opening. What the player lacks is bought for at most `confirmedHards` gems.
    ///
    /// Answers a reply code, or throws `GameError` when a charge cannot be paid. An exchange that would carry an amount
    /// past the range of an int is refused with `RESPONSE_NOT_ALLOWED`. Unless it succeeds, the player and the item's
    /// requirements stay as they were. Dispatches an `ExchangeEvent` for a completed exchange.
    int exchange(ExchangeItem& item, int now, int confirmedHards = 0);
    int exchange(ExchangeItem&& item, int now, int confirmedHards = 0) { return exchange(item, now, confirmedHards); }
    /// Like `exchange`, but a charge that cannot be paid answers `RESPONSE_NOT_ENOUGH_REQS`.
    int tryExchange(ExchangeItem& item, int now, int confirmedHards = 0);
    /// Adds won stars to the stars chest; answers a reply code.
    int collectStars(int stars, int now);

    Game* game;
    IntShopMap items;

private:
    int startOpening(ExchangeItem& slot);
    int trade(ExchangeItem& item, const IntIntMap& price, int now, int confirmedHards);
    void advance(ExchangeItem& item, int now);
};

} // namespace core
