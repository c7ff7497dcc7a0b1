/*
 * Builds a league, or a row of rank rewards, and parses its reward list from text.
 */
#include "core/others/Arena.h"

#include "base/Text.h"
#include "core/utils/lists/IntList.h"

namespace core {

Arena::Arena(const Game* game, int index, int min, int max, int minWinRate, std::string_view rewardsText)
    : index(index), min(min), max(max), minWinRate(minWinRate) {
    if (rewardsText.empty())
        return;
    for (const std::string& piece : base::split(rewardsText, ",")) {
        const IntList triple = IntList::parse(piece, ":");
        // The current size serves as the index, so rewards are numbered from 0 in the order of the
        // text.
        rewards.emplace_back(game, index, static_cast<int>(rewards.size()), triple.get(0), triple.get(1),
                             triple.get(2));
    }
}

} // namespace core
