#pragma once

#include "core/utils/maps/IntIntMap.h"

namespace core {

/// A player's decks: deck index to a map of slot to card type.
class IntIntIntMap : public IntObjectMap<IntIntMap> {
public:
    void set(int key, std::shared_ptr<IntIntMap> deck) {
        if (deck)
            deck->markAsDeck();
        IntObjectMap::set(key, std::move(deck));
    }

    /// The deck of this index, made empty if there is none yet. Fill decks through this.
    IntIntMap& obtain(int key) {
        if (!get(key))
            set(key, std::make_shared<IntIntMap>());
        return at(key);
    }
};

} // namespace core
