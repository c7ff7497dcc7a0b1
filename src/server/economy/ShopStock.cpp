#include "server/economy/ShopStock.h"

#include <algorithm>

namespace server {

using namespace core;
using namespace ExchangeType;
using namespace ResourceType;

namespace {

/// Bundles and magic books are for players who have come this far.
constexpr int SEASONED_LEAGUE = 2;

struct Pack {
    int type;
    int currency;
    int price;
    int resource;
    int amount;
};

constexpr Pack PACKS[] = {
    {C1_HARD, R5_CURRENCY_REAL, 1000, R4_CURRENCY_HARD, 40},
    {C2_HARD, R5_CURRENCY_REAL, 2000, R4_CURRENCY_HARD, 85},
    {C3_HARD, R5_CURRENCY_REAL, 5000, R4_CURRENCY_HARD, 225},
    {C4_HARD, R5_CURRENCY_REAL, 10000, R4_CURRENCY_HARD, 480},
    {C5_HARD, R5_CURRENCY_REAL, 20000, R4_CURRENCY_HARD, 1000},
    {C6_HARD, R5_CURRENCY_REAL, 50000, R4_CURRENCY_HARD, 2700},
    {C11_SOFT, R4_CURRENCY_HARD, 25, R3_CURRENCY_SOFT, 500},
    {C12_SOFT, R4_CURRENCY_HARD, 100, R3_CURRENCY_SOFT, 2200},
    {C13_SOFT, R4_CURRENCY_HARD, 400, R3_CURRENCY_SOFT, 10000},
    // A price of no gems is what makes the client offer a video.
    {C71_TICKET, R4_CURRENCY_HARD, 0, R6_TICKET, 2},
    {C72_TICKET, R4_CURRENCY_HARD, 20, R6_TICKET, 10},
    {C73_TICKET, R4_CURRENCY_HARD, 50, R6_TICKET, 30},
};

constexpr std::pair<int, int> MAGIC_BOOKS[] = {
    {C121_MAGIC, BOOK_55_PIRATE}, {C122_MAGIC, BOOK_56_JUNGLE}, {C123_MAGIC, BOOK_58_AMBER}};

struct Emote {
    int type;
    int id;
    int gems;
};

constexpr Emote EMOTES[] = {{C81_EMOTE, 2, 10}, {C82_EMOTE, 3, 20}, {C83_EMOTE, 4, 30}};

class Stocker {
public:
    Stocker(Game& game, int now)
        : player_(*game.player), items_(game.exchanger->items), league_(player_.get_arena()), now_(now) {}

    void run() {
        stockStandingItems();
        stockEmotes();
        if (!items_.exists(C21_SPECIAL) || items_.at(C21_SPECIAL).expiredAt <= now_) {
            renewSpecials();
            renewBundles();
        } else if (isBought(C31_BUNDLE) || isBought(C32_BUNDLE)) {
            removeBundles();
        }
    }

private:
    ExchangeItem& put(int type, const IntIntMap& price, const IntIntMap& outcomes, int expiredAt = 0) {
        items_.set(type, std::make_shared<ExchangeItem>(type, 0, expiredAt, price.toString(), outcomes.toString()));
        return items_.at(type);
    }

    bool isBought(int type) const { return items_.exists(type) && items_.at(type).numExchanges > 0; }

    void stockStandingItems() {
        for (const Pack& pack : PACKS)
            put(pack.type, {{pack.currency, pack.price}}, {{pack.resource, pack.amount}});
        for (const int type : {C42_RENAME, C104_STARS})
            if (!items_.exists(type))
                put(type, {}, {});

        // They are listed early for a player who gets there during the session. The estimate counts all cards as
        // common ones, so the rarer ones are paid for by doubling it.
        const int league = std::max(league_, SEASONED_LEAGUE);
        for (const auto& [type, book] : MAGIC_BOOKS) {
            const int worth = Exchanger::toHard(Exchanger::estimateBookOutcome(book, league, player_.splitTestCoef));
            put(type, {{R4_CURRENCY_HARD, 2 * worth}}, {{book, league}});
        }
    }

    /// A bought emote keeps its count, by which the shop shows it as the player's; its countdown starts anew. The rules
    /// refuse only a special again, so the emote itself can still be bought once more.
    void stockEmotes() {
        for (const Emote& emote : EMOTES) {
            const int bought = isBought(emote.type) ? 1 : 0;
            put(emote.type, {{R4_CURRENCY_HARD, emote.gems}}, {{emote.id, 0}}, endOfDay(now_)).numExchanges = bought;
        }
    }

    /// A gift, commons for coins, and the rarest kind that the player has for gems.
    void renewSpecials() {
        const IntIntMap gift{{player_.getRandomCard(0), 2 + league_}};
        put(C21_SPECIAL, {{R3_CURRENCY_SOFT, 0}}, gift, endOfDay(now_));

        const IntIntMap commons{{player_.getRandomCard(0), 10 + 5 * league_}};
        put(C22_SPECIAL, {{R3_CURRENCY_SOFT, percent(80, Exchanger::toSoft(commons))}}, commons, endOfDay(now_));

        int rarity = 0;
        for (const auto& [type, card] : player_.cards)
            rarity = std::max(rarity, card->rarity);
        const int coins = 200 + 100 * league_;
        const IntIntMap rarest{{player_.getRandomCard(rarity), std::max(1, coins / Exchanger::cardToSoft(1, rarity))}};
        put(C23_SPECIAL, {{R4_CURRENCY_HARD, percent(70, Exchanger::toHard(rarest))}}, rarest, endOfDay(now_));
    }

    /// The two bundles are one choice a day: buying either takes both off the shelf until the specials are renewed.
    void removeBundles() {
        items_.remove(C31_BUNDLE);
        items_.remove(C32_BUNDLE);
    }

    void renewBundles() {
        removeBundles();
        if (league_ < SEASONED_LEAGUE)
            return;
        putBundle(C31_BUNDLE, {{R3_CURRENCY_SOFT, 500 * league_}, {R4_CURRENCY_HARD, 100}, {BOOK_56_JUNGLE, league_}});
        putBundle(C32_BUNDLE, {{R3_CURRENCY_SOFT, 250 * league_}, {R4_CURRENCY_HARD, 40}, {R6_TICKET, 10}});
    }

    void putBundle(int type, const IntIntMap& contents) {
        const int price = Exchanger::fixedRound(percent(50, Exchanger::toReal(contents)));
        put(type, {{R5_CURRENCY_REAL, price}}, contents, endOfDay(now_));
    }

    static int percent(int share, int whole) { return whole * share / 100; }

    const Player& player_;
    IntShopMap& items_;
    int league_;
    int now_;
};

} // namespace

void stockShop(Game& game, int now) {
    Stocker(game, now).run();
}

} // namespace server
