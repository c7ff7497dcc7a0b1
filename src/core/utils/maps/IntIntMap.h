#pragma once

#include "base/EventDispatcher.h"
#include "core/events/CoreEvent.h"
#include "core/utils/maps/IntMap.h"

namespace core {

/// Amounts by resource code, card levels by type, or a deck. Dispatches a `CoreEvent` whenever a value changes.
///
/// Trophy points that are set above the map's `R7_MAX_POINT` raise that too, except in a deck.
/// Copying, moving and assigning concern the entries only: listeners stay where they are and hear nothing.
class IntIntMap : public IntMap<int>, public base::EventDispatcher {
public:
    IntIntMap() = default;
    /// From the text form, such as "3:100,4:50".
    explicit IntIntMap(std::string_view text) { parse(text); }
    /// These entries, stored one after the other by `set`: trophy points raise `R7_MAX_POINT` here too.
    IntIntMap(std::initializer_list<std::pair<const int, int>> entries) {
        for (const auto& [key, value] : entries)
            set(key, value);
    }
    IntIntMap(const IntIntMap& other) : IntMap(other), EventDispatcher(), isDeck_(other.isDeck_) {}
    /// Takes over the entries themselves.
    IntIntMap(IntIntMap&& other) noexcept : IntMap(std::move(other)), EventDispatcher(), isDeck_(other.isDeck_) {}
    IntIntMap& operator=(const IntIntMap& other);

    /// From now on the keys are slots, so filling slot 2 leaves slot 7 alone.
    void markAsDeck() { isDeck_ = true; }

    /// Adds the pairs of a text form; a part that is no number reads as 0.
    void parse(std::string_view text);
    std::string toString() const;

    using IntMap::remove;
    void set(int key, int value);
    void increase(int key, int amount);
    void increaseMap(const IntIntMap& bundle);
    /// Throws `GameError` for an absent key or too small a value; only points and real money may go below 0.
    void reduce(int key, int amount);
    /// An error leaves the keys before it reduced.
    void reduceMap(const IntIntMap& bundle);

    std::vector<int> values() const;
    std::vector<int> toArray(bool randomly = false) const;
    bool existsValue(int value) const;
    /// -1 for an empty map.
    int getRandomKey() const { return drawKey(); }
    /// The lowest key and its value, which is how a price is shown; 0 for an empty map.
    int firstKey() const { return empty() ? 0 : begin()->first; }
    int firstValue() const { return get(firstKey()); }

    void dispatchChangeEvent(int key, int from, int to);

    bool operator==(const IntIntMap& other) const { return entries_ == other.entries_; }

private:
    bool isDeck_ = false;
};

} // namespace core
