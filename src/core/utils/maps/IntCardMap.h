#pragma once

#include "core/utils/maps/IntMap.h"

#include <deque>
#include <string>

namespace core {

class Card;

/// Cards by type. A battle deck also has a queue: the order in which its cards come into the hand.
class IntCardMap : public IntObjectMap<Card> {
public:
    explicit IntCardMap(bool hasQueue) : hasQueue_(hasQueue) {}
    IntCardMap() = default;

    /// Also enqueues the key, even one that is already stored.
    void set(int key, std::shared_ptr<Card> card);

    /// The position of the card of this type among the keys, or -1.
    int indexOf(int type) const;
    /// One of the keys below 1000, or -1.
    int getRandomKey() const { return drawKey(999); }
    /// These three answer a key.
    int getLowestLevel() const;
    int getHighestLevel() const;
    int getLowestCard() const;

    /// Without a queue, or without such an entry, these answer -1.
    void enqueue(int type);
    int dequeue() { return queue_removeAt(0); }
    int queue_removeAt(int position);
    int queue_indexOf(int type) const;
    std::string queue_String() const;

    std::deque<int> _queue;

private:
    bool hasQueue_ = false;
};

} // namespace core
