#pragma once

#include "base/Random.h"
#include "core/utils/GameError.h"

#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace core {

/// What all maps of the rules share: int keys, listed in ascending order.
template <class Value>
class IntMap {
public:
    void set(int key, Value value) { entries_[key] = std::move(value); }
    /// 0, empty or null for an absent key.
    Value get(int key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? Value{} : found->second;
    }
    bool exists(int key) const { return entries_.contains(key); }
    void remove(int key) { entries_.erase(key); }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    std::vector<int> keys() const {
        std::vector<int> keys;
        for (const auto& entry : entries_)
            keys.push_back(entry.first);
        return keys;
    }

    /// For `for (const auto& [key, value] : map)`.
    using const_iterator = typename std::map<int, Value>::const_iterator;
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

protected:
    /// One of the keys up to `highest`, drawn uniformly from all the keys, and drawn again while it is above;
    /// -1 when there is none.
    int drawKey(int highest = std::numeric_limits<int>::max()) const {
        if (entries_.empty() || begin()->first > highest)
            return -1;
        for (;;)
            if (const int key = std::next(begin(), base::Random::shared().below(size()))->first; key <= highest)
                return key;
    }

    std::map<int, Value> entries_;
};

/// A map of shared objects.
template <class T>
class IntObjectMap : public IntMap<std::shared_ptr<T>> {
public:
    /// For a key that has to be there: throws `GameError` where `get` answers null.
    T& at(int key) const {
        if (const auto object = this->get(key))
            return *object;
        throw GameError::notFound(key);
    }
};

class Arena;
class ExchangeItem;

/// Leagues by index, or a challenge's rank rewards by key.
using IntArenaMap = IntObjectMap<Arena>;
/// Shop items and book slots by type.
using IntShopMap = IntObjectMap<ExchangeItem>;

} // namespace core
