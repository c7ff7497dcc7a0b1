#pragma once

#include "journeys/BattleJourney.h"
#include "platform/toolkit/Label.h"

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

    /// The countdown of `holder` is a whole one: at its usual height, inside its holder, and with its time fitting
    /// beside the dial, clear of `neighbour`.
    void expectWholeCountdown(std::string_view holder, std::string_view neighbour) {
        const auto countdown = find(fmt::format("{} > countdown", holder));
        ASSERT_TRUE(countdown) << holder;
        const Rect box = countdown->boundsOnStage();
        EXPECT_EQ(box.height, 84) << holder;
        EXPECT_TRUE(find(holder)->boundsOnStage().encloses(box)) << holder;
        const auto& children = dynamic_cast<const platform::Sprite&>(*countdown).children();
        const auto time = std::ranges::find_if(
            children, [](const auto& child) { return dynamic_cast<platform::Label*>(child.get()) != nullptr; });
        ASSERT_NE(time, children.end()) << holder;
        auto& label = dynamic_cast<platform::Label&>(**time);
        EXPECT_LE(label.textSize().width, label.width()) << holder << ": " << label.text();
        EXPECT_LE(label.textSize().height, box.height) << holder;
        EXPECT_TRUE(find(neighbour)->boundsOnStage().intersection(label.boundsOnStage()).isEmpty())
            << holder << " and " << neighbour;
    }
};

} // namespace tests
