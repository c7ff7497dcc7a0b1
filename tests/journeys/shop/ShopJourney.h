#pragma once

#include "journeys/BattleJourney.h"

namespace tests {

/// The steps that the shop's and the books' journeys share.
class ShopJourney : public BattleJourney {
protected:
    /// A player of the first league with a shop, who has opened books before.
    static AccountBuilder customer() { return account().veteran().resource(R21_BOOK_OPENED_BATTLE, 5).tickets(5); }
    /// One who is sold bundles and magic books too.
    static AccountBuilder seasoned() { return customer().points(400); }

    static int gems() { return player().getResource(R4_CURRENCY_HARD); }
    static core::ExchangeItem& item(int type) { return exchanger().items.at(type); }
    static std::string lacking(int type) {
        return loc("log_not_enough", {loc(fmt::format("resource_title_{}", type))});
    }

    void openShop() {
        if (exchanger().items.exists(core::ExchangeType::C31_BUNDLE))
            tap("bundle-details > close");
        tap("dash-tab-0");
        waitFor("line-20");
        advance(1s);
    }

    void tapTile(int type) {
        const std::string tile = fmt::format("item-{}", type);
        scrollTo(tile);
        tap(tile);
    }

    std::size_t exchangesSent() const { return local.requests("exchange").size(); }
};

} // namespace tests
