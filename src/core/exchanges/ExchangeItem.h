#pragma once

#include "core/constants/ExchangeType.h"
#include "core/utils/maps/IntIntMap.h"

namespace core {

/// One thing that can be exchanged: a shop offer, a free book, a battle-book slot, or a deal made up by the rules.
class ExchangeItem {
public:
    static constexpr int CHEST_STATE_EMPTY = -1;
    static constexpr int CHEST_STATE_WAIT = 0;
    static constexpr int CHEST_STATE_BUSY = 1;
    static constexpr int CHEST_STATE_READY = 2;
    /// The stars that fill the stars chest.
    static constexpr int FULL_STARS = 10;

    explicit ExchangeItem(int type, int numExchanges = 1, int expiredAt = 0, std::string reqsStr = "",
                          std::string outsStr = "");

    int getState(int now) const;
    /// Whether exchanging it opens a book: a free item, a battle slot or a magic book.
    bool isBook() const;
    bool isEmote() const { return category == ExchangeType::C80_EMOTES; }
    bool isIncreamental() const { return type == ExchangeType::C42_RENAME || type == ExchangeType::C43_ADS; }
    /// Whether an exchange counts in `numExchanges`: specials, bundles and challenge entries, emotes, renames and ad
    /// rewards.
    bool countsExchanges() const;
    /// The book kind among the outcomes, or -1.
    int containBook() const;

    /// Makes the book, as found in `league`, the item's only outcome.
    void setBook(int book, int league);
    void createMapsStr();
    std::string toString() const;

    int type;
    int category;
    /// For the stars chest the stars collected; for a cooling free item the factor of its gem price.
    int numExchanges;
    /// When the offer, the cooldown or the opening ends, in seconds; 0 when it has not started.
    int expiredAt;
    IntIntMap requirements;
    /// A book's amount is the league whose book it is.
    IntIntMap outcomes;
    /// The main outcome, such as a slot's book kind; 0 for none.
    int outcome;
    std::string requirementsStr;
    std::string outcomesStr;

    /// The screens' guard against a second tap.
    bool enabled = true;
    double discount = 1;
    int bonus = 0;
};

} // namespace core
