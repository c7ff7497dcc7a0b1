/*
 * Keeps the queue of a deck beside its cards and searches the cards by type, level or collected
 * total. `set` feeds both, while the queue methods leave the map alone, so a card that has left
 * the queue is still stored. The level and total searches share `lowest`, which answers a fallback
 * key when no card scores below the bound.
 */
#include "core/utils/maps/IntCardMap.h"

#include "core/battle/units/Card.h"

#include <algorithm>

#include <fmt/format.h>

namespace core {

namespace {

constexpr int KEY_WITHOUT_LEVELS = 11;

/// The key of the first card with the lowest score, counting only scores below `bound`.
template <class Score>
int lowest(const IntCardMap& cards, std::int64_t bound, int fallback, Score score) {
    int found = fallback;
    for (const auto& [key, card] : cards) {
        // The bound drops to each better score, and the strict comparison keeps the earlier card
        // on a tie.
        if (card && score(*card) < bound) {
            bound = score(*card);
            found = key;
        }
    }
    return found;
}

} // namespace

void IntCardMap::set(int key, std::shared_ptr<Card> card) {
    IntObjectMap::set(key, std::move(card));
    enqueue(key);
}

int IntCardMap::indexOf(int type) const {
    // The walk runs backwards with the position counting down beside it, so of two cards with the
    // same type the later one is found.
    int position = size() - 1;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry, --position)
        if (entry->second && entry->second->type == type)
            return position;
    return -1;
}

int IntCardMap::getLowestLevel() const {
    return lowest(*this, 100, KEY_WITHOUT_LEVELS, [](const Card& card) { return card.level; });
}

int IntCardMap::getHighestLevel() const {
    // Negated levels turn the search for the lowest into one for the highest: levels 3 and 7 score
    // -3 and -7, so 7 wins. The bound of 0 leaves out levels below 1.
    return lowest(*this, 0, KEY_WITHOUT_LEVELS, [](const Card& card) { return -std::int64_t{card.level}; });
}

int IntCardMap::getLowestCard() const {
    return lowest(*this, 9'999'999, CardTypes::C101,
                  [](const Card& card) { return Card::getTotalCollected(card.level, card.count()); });
}

void IntCardMap::enqueue(int type) {
    if (hasQueue_)
        _queue.push_back(type);
}

int IntCardMap::queue_removeAt(int position) {
    // This also covers `dequeue` on an empty queue, which asks for position 0.
    if (position < 0 || position >= std::ssize(_queue))
        return -1;
    const int type = _queue[position];
    _queue.erase(_queue.begin() + position);
    return type;
}

int IntCardMap::queue_indexOf(int type) const {
    const auto found = std::ranges::find(_queue, type);
    return found == _queue.end() ? -1 : static_cast<int>(found - _queue.begin());
}

std::string IntCardMap::queue_String() const {
    return hasQueue_ ? fmt::to_string(fmt::join(_queue, ",")) : "null queue!";
}

} // namespace core
