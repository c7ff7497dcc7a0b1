/*
 * Prices an exchange item, charges the player, grants the outcomes and moves the item's timer and
 * counter on. `exchange` draws the book or completes the bundle, then either starts a waiting
 * battle book or passes the price from `getRequierement` to `trade`. `trade` converts what the
 * player lacks into gems and packs all changes into one `Deal`, which is rehearsed on a copy
 * before it touches the player. After that the event goes out and `advance` resets or counts the
 * item. Paths that set `expiredAt` before the payment put it back to 0 when the payment fails.
 */
#include "core/exchanges/Exchanger.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/scripts/ScriptEngine.h"
#include "core/utils/Diagnostics.h"

#include <limits>
#include <ranges>
#include <utility>

namespace core {

using namespace ExchangeType;
using namespace MessageTypes;
using ResourceType::R4_CURRENCY_HARD;

namespace {

constexpr int BOOK_CYCLE = 240;
constexpr int GEMS_PER_RENAME = 20;

IntIntMap gems(int count) {
    return {{R4_CURRENCY_HARD, count}};
}

// The time left, converted to gems: with `expiredAt` 1300 and `now` 600, 700 seconds remain and
// cost 2 gems.
int gemsToSkip(const ExchangeItem& item, int now) {
    return Exchanger::timeToHard(base::wrapSub(item.expiredAt, now));
}

/// The changes that one exchange makes to a player's resources.
struct Deal {
    /// The gems for which `bought` is bought.
    int gems = 0;
    // What the player lacked of `price`. It is added first and then taken again as part of
    // `price`, so the two must be applied in that order.
    IntIntMap bought;
    IntIntMap granted;
    IntIntMap price;

    /// Throws what `apply` would throw, before anything has changed. False when an amount would leave the range of an
    /// int on the way, where it would wrap: the deal is then refused.
    bool rehearse(const Player& player) const {
        // Every change is tried on this copy, so an exception halfway leaves the player as he was.
        IntIntMap resources = player.resources;
        bool fits = true;
        const auto change = [&](int key, int amount, bool taken) {
            // Computed in 64 bits, because the int sum would already have wrapped: 2,147,483,647
            // plus 1 is seen here as too large.
            const std::int64_t result = std::int64_t{resources.get(key)} + (taken ? -std::int64_t{amount} : amount);
            fits = fits && result >= std::numeric_limits<int>::min() && result <= std::numeric_limits<int>::max();
            if (taken)
                resources.reduce(key, amount);
            else
                resources.increase(key, amount);
        };
        // The same order as in `apply`: gems out, gains in, price out. With another order the
        // rehearsal could throw, or pass, where the real run does not.
        change(R4_CURRENCY_HARD, gems, true);
        for (const IntIntMap* gain : {&bought, &granted})
            for (const auto& [key, amount] : *gain)
                change(key, amount, false);
        for (const auto& [key, amount] : price)
            change(key, amount, true);

        // A throwaway card is built for each card type that the player does not own yet, so that
        // an exception from its constructor comes now and not when half of the deal is done.
        for (const IntIntMap* gain : {&bought, &granted})
            for (const int key : gain->keys())
                if (ResourceType::isCard(key) && !player.cards.exists(key))
                    Card(*player.game, key, 1);
        return fits;
    }

    /// False, and nothing has changed, when the rehearsal refuses the deal.
    bool apply(Player& player) const {
        if (!rehearse(player))
            return false;
        // From here on the player changes. The rehearsal has run through the same amounts, so
        // nothing has to be rolled back.
        player.resources.reduce(R4_CURRENCY_HARD, gems);
        player.addResources(bought);
        player.addResources(granted);
        player.resources.reduceMap(price);
        return true;
    }
};

} // namespace

// The cases run from special to general, and the stored requirements count only when none of them
// applies. An opening battle book costs the gems for its remaining time, whatever it had cost to
// start.
IntIntMap Exchanger::getRequierement(const ExchangeItem& item, int now) {
    // The price rises with each rename: with `numExchanges` at 0 it is 0 gems, at 1 it is 20, at 3
    // it is 60.
    if (item.type == C42_RENAME)
        return gems(base::wrapMul(GEMS_PER_RENAME, item.numExchanges));
    if (item.category == C110_BATTLES && item.getState(now) == ExchangeItem::CHEST_STATE_BUSY)
        return gems(gemsToSkip(item, now));
    // Skipping the wait costs more with each exchange counted so far: 1500 seconds left are 3
    // gems, and with `numExchanges` at 3 the price is 9.
    if ((item.type == C43_ADS || item.category == C100_FREES) && item.expiredAt > now)
        return gems(base::wrapMul(gemsToSkip(item, now), item.numExchanges));
    return item.requirements;
}

int Exchanger::isBattleBookReady(int type, int now) const {
    const auto item = items.get(type);
    if (!item)
        return RESPONSE_NOT_FOUND;
    const int state = item->getState(now);
    if (item->category == C110_BATTLES) {
        // Checked before the gems, so another opening slot is reported even when the player could
        // not pay. The item's own type is left out, or an opening book would block itself.
        if (findItem(C110_BATTLES, ExchangeItem::CHEST_STATE_BUSY, now, type))
            return RESPONSE_ALREADY_SENT;
        if (state == ExchangeItem::CHEST_STATE_BUSY && game->player->get_hards() < gemsToSkip(*item, now))
            return RESPONSE_NOT_ENOUGH_REQS;
    } else if (state != ExchangeItem::CHEST_STATE_WAIT) {
        return RESPONSE_NOT_ALLOWED;
    } else if (item->category == C120_MAGICS && !game->player->has(item->requirements)) {
        return RESPONSE_NOT_ENOUGH_REQS;
    }
    return RESPONSE_SUCCEED;
}

std::shared_ptr<ExchangeItem> Exchanger::findItem(int category, int state, int now, int exception) const {
    // Walking the map backwards makes the first match the one of the highest type. Null entries
    // are skipped.
    for (const auto& [type, item] : items | std::views::reverse)
        if (item && item->category == category && item->getState(now) == state && item->type != exception)
            return item;
    return nullptr;
}

// Books still lying in slots count as well as opened ones, so a newly drawn book takes the next
// place: 12 opened and 3 filled slots give 15.
int Exchanger::getEarnedBattleBooks(int now) const {
    int count = game->player->getResource(ResourceType::R21_BOOK_OPENED_BATTLE);
    for (const auto& [type, item] : items)
        if (item && item->category == C110_BATTLES && item->getState(now) != ExchangeItem::CHEST_STATE_EMPTY)
            count = base::wrapAdd(count, 1);
    return count;
}

int Exchanger::getFreeBook(int count) {
    // The sequence repeats after 240 books, so the counts 89 and 329 both give `BOOK_54_SEA`.
    // Places that are not listed give the default book.
    switch (count % BOOK_CYCLE) {
    case 89:
    case 157:
    case 199:
    case 229: return BOOK_54_SEA;
    case 53:
    case 127:
    case 211: return BOOK_55_PIRATE;
    case 173: return BOOK_56_JUNGLE;
    case 19: return BOOK_57_TREASURE;
    case 97: return BOOK_58_AMBER;
    case 167: return BOOK_59_DRAGON;
    default: return BOOK_53_STARS;
    }
}

int Exchanger::getBattleBook(int count) const {
    count %= BOOK_CYCLE;
    // The number of tutorial battles comes from the rule script, which is asked for this player's
    // id. The places below it give the plain metal book.
    if (count < ScriptEngine::getInt(ScriptEngine::T61_BATTLE_NUM_TUTORS, game->player->id))
        return BOOK_51_METAL;
    // The better battle books come at the same places of the cycle as some of the better free books.
    switch (getFreeBook(count)) {
    case BOOK_54_SEA: return BOOK_54_SEA;
    case BOOK_55_PIRATE: return BOOK_57_TREASURE;
    case BOOK_56_JUNGLE: return BOOK_59_DRAGON;
    // Of the free sequence only three kinds are upgraded: place 53 gives the treasure book and
    // place 173 the dragon book, while place 19, a treasure book among the free ones, is a knight
    // book here. Place 0 gets here only when the script sets no tutorial battles.
    default: return count <= 0 ? BOOK_53_STARS : BOOK_52_KNIGHT;
    }
}

void Exchanger::findRandomOutcome(ExchangeItem& item, int now) const {
    const Player& player = *game->player;
    const int book = item.category == C100_FREES ? getFreeBook(player.getResource(ResourceType::R22_BOOK_OPENED_FREE))
                                                 : getBattleBook(getEarnedBattleBooks(now));
    item.setBook(book, player.get_arena());
}

int Exchanger::exchange(ExchangeItem& item, int now, int confirmedHards) {
    // A special can be exchanged once; after that its counter is above 0.
    if (item.category == C20_SPECIALS && item.numExchanges > 0)
        return RESPONSE_NOT_ALLOWED;
    if (item.type == C104_STARS && item.numExchanges < ExchangeItem::FULL_STARS)
        return RESPONSE_NOT_ALLOWED;

    // The outcomes must be settled before `trade`, which reads them to decide what to grant. A
    // free book is drawn anew on each attempt, a bundle receives its own type as an outcome.
    if (item.category == C100_FREES)
        findRandomOutcome(item, now);
    else if (item.category == C30_BUNDLES)
        item.outcomes.set(item.type, 1);
    trace("Exchange {}", item.toString());

    if (item.category != C110_BATTLES || item.getState(now) != ExchangeItem::CHEST_STATE_WAIT)
        return trade(item, getRequierement(item, now), now, confirmedHards);

    const int ready = isBattleBookReady(item.type, now);
    // `RESPONSE_ALREADY_SENT` is no failure here: it leads on to the paid opening below.
    if (ready != RESPONSE_SUCCEED && ready != RESPONSE_ALREADY_SENT)
        return ready;
    // Set before either branch, because `gemsToSkip` works out the price from it. Each failure
    // below has to set it back to 0, or the slot would keep a running time that nobody paid for.
    item.expiredAt = base::wrapAdd(now, getCooldown(item.outcome));
    if (ready == RESPONSE_SUCCEED)
        return startOpening(item);

    // Another slot is opening, so this one can only be opened at once, for the gems of its whole time.
    const IntIntMap price = gems(gemsToSkip(item, now));
    int code = RESPONSE_NOT_ENOUGH_REQS;
    try {
        // The price is itself in gems, so a player who is short of it cannot buy the rest;
        // `RESPONSE_NOT_ENOUGH_REQS` then stands.
        if (game->player->has(price))
            code = trade(item, price, now, confirmedHards);
    } catch (const GameError&) {
        item.expiredAt = 0;
        throw;
    }
    if (code != RESPONSE_SUCCEED)
        item.expiredAt = 0;
    return code;
}

int Exchanger::tryExchange(ExchangeItem& item, int now, int confirmedHards) {
    try {
        return exchange(item, now, confirmedHards);
    } catch (const GameError& error) {
        trace("Exchange {} failed: {}", item.type, error.message);
        return RESPONSE_NOT_ENOUGH_REQS;
    }
}

/// The slot's time has been set; its own requirements, if any, are what starting costs.
int Exchanger::startOpening(ExchangeItem& slot) {
    try {
        if (Deal{.price = slot.requirements}.apply(*game->player)) {
            // Cleared once paid, since `getRequierement` falls back to them when the slot is no
            // longer busy and would charge them a second time.
            slot.requirements = {};
            return RESPONSE_SUCCEED;
        }
    } catch (const GameError&) {
        slot.expiredAt = 0;
        throw;
    }
    slot.expiredAt = 0;
    return RESPONSE_NOT_ALLOWED;
}

int Exchanger::trade(ExchangeItem& item, const IntIntMap& price, int now, int confirmedHards) {
    Player& player = *game->player;
    // Only the missing part is converted. A player who lacks 60 coins needs 3 gems, so the trade
    // goes on with 3 or more confirmed and is refused with 2.
    const IntIntMap lacking = player.deductions(price);
    const int lackingHards = toHard(lacking);
    trace("Confirmed {} gems of {} for [{}], lacking [{}]", confirmedHards, lackingHards, price.toString(),
          lacking.toString());
    if (!lacking.empty() && lackingHards > confirmedHards)
        return RESPONSE_NOT_ENOUGH_REQS;

    Deal deal{.price = price};
    // `confirmedHards` is only a ceiling: the deal charges `lackingHards`, even when more was
    // confirmed.
    if (confirmedHards > 0) {
        deal.gems = lackingHards;
        deal.bought = lacking;
    }
    // -1 means that the outcomes hold no book and can be granted as they are.
    if (item.containBook() == -1)
        deal.granted = item.outcomes;
    if (!deal.apply(player)) {
        trace("Exchange {} refused: an amount would not fit an int", item.type);
        return RESPONSE_NOT_ALLOWED;
    }

    // The item carries the price really paid while the event is dispatched. Its former
    // requirements are kept for the ads item, which gets them back afterwards.
    const IntIntMap ownRequirements = std::exchange(item.requirements, price);
    ExchangeEvent event(item);
    dispatchEvent(event);
    // The gems that skipped this wait are not the price of the next reward.
    if (item.type == C43_ADS)
        item.requirements = ownRequirements;

    // Has to follow the event, because it empties the outcomes and requirements of a book.
    advance(item, now);
    item.createMapsStr();
    return RESPONSE_SUCCEED;
}

/// Moves the item's counter and its time on after an exchange; a book's place is left empty.
void Exchanger::advance(ExchangeItem& item, int now) {
    if (item.category == C100_FREES || item.category == C110_BATTLES) {
        const bool free = item.category == C100_FREES;
        game->player->addResource(free ? ResourceType::R22_BOOK_OPENED_FREE : ResourceType::R21_BOOK_OPENED_BATTLE, 1);
        if (item.type == C104_STARS) {
            item.numExchanges = 0;
            // The next wait counts from the end of the last one, but never ends before now. With
            // an end at 1000 and a cooldown of 500, opening at 1200 gives 1500, and opening at
            // 2000 gives 2000.
            item.expiredAt = std::max(now, base::wrapAdd(item.expiredAt, getCooldown(item.type)));
        } else if (free) {
            // Opening a free book after its wait is over starts the count at 1 again; paying to
            // skip the wait adds 1, which makes the next skip dearer.
            item.numExchanges = item.expiredAt < now ? 1 : base::wrapAdd(item.numExchanges, 1);
            item.expiredAt = base::wrapAdd(now, getCooldown(item.type));
        } else {
            item.expiredAt = 0;
        }
        item.outcome = 0;
        item.outcomes = {};
        item.requirements = {};
        return;
    }
    if (item.type == C43_ADS)
        item.expiredAt = base::wrapAdd(now, getCooldown(item.type));
    if (item.countsExchanges())
        item.numExchanges = base::wrapAdd(item.numExchanges, 1);
}

int Exchanger::collectStars(int stars, int now) {
    const auto chest = items.get(C104_STARS);
    if (!chest)
        return RESPONSE_NOT_FOUND;
    if (chest->expiredAt > now)
        return RESPONSE_MUST_WAIT;
    if (chest->numExchanges >= ExchangeItem::FULL_STARS)
        return RESPONSE_ALREADY_SENT;
    // Stars beyond a full chest are dropped.
    chest->numExchanges = std::min(ExchangeItem::FULL_STARS, base::wrapAdd(chest->numExchanges, stars));
    return RESPONSE_SUCCEED;
}

} // namespace core
