/*
 * Keeps amounts by key and tells listeners about changes. `parse`, `increase` and `reduce` all end
 * in `set`, which stores the value before it dispatches, so a listener already reads the new one.
 * The bundle methods work key by key: when `reduceMap` throws, the keys before that one stay
 * reduced, so a caller checks the amounts first if it wants all or nothing.
 */
#include "core/utils/maps/IntIntMap.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/constants/ResourceType.h"
#include "core/utils/lists/IntList.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace core {

using namespace ResourceType;

// Copies the entries alone: the target keeps its own deck mark, and no change event is sent.
IntIntMap& IntIntMap::operator=(const IntIntMap& other) {
    entries_ = other.entries_;
    return *this;
}

void IntIntMap::parse(std::string_view text) {
    if (text.empty())
        return;
    // Pairs are added to what the map already holds, and the last of a repeated key wins. "3:5"
    // sets key 3 to 5, and "3" alone sets it to 0.
    for (const std::string& piece : base::split(text, ",")) {
        const IntList pair = IntList::parse(piece, ":");
        set(pair.get(0), pair.get(1));
    }
}

std::string IntIntMap::toString() const {
    std::string text;
    for (const auto& [key, value] : entries_)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", key, value);
    return text;
}

void IntIntMap::set(int key, int value) {
    // A new key starts from 0, so setting it to 0 stores it without an event.
    const int old = std::exchange(entries_[key], value);
    dispatchChangeEvent(key, old, value);
    // The maximum follows the points up but never down through this step. A deck is left out
    // because its keys are slots, not resources.
    if (key == R2_POINT && !isDeck_ && value > get(R7_MAX_POINT))
        set(R7_MAX_POINT, value);
}

void IntIntMap::increase(int key, int amount) {
    set(key, base::wrapAdd(get(key), amount));
}

void IntIntMap::increaseMap(const IntIntMap& bundle) {
    // A listener may change the bundle, so the walk goes over a copy.
    for (const auto& [key, amount] : IntIntMap(bundle))
        increase(key, amount);
}

void IntIntMap::reduce(int key, int amount) {
    // Zero returns before the lookup, so a cost of 0 does not need the key to exist.
    if (amount == 0)
        return;
    if (!exists(key))
        throw GameError::notFound(key);
    const int stored = get(key);
    // Only these two keys may fall below zero.
    if (stored < amount && key != R5_CURRENCY_REAL && key != R2_POINT)
        throw GameError(GameError::NOT_ENOUGH,
                        fmt::format("{} not enough. you need {} more.", key, base::wrapSub(amount, stored)), key);
    set(key, base::wrapSub(stored, amount));
}

void IntIntMap::reduceMap(const IntIntMap& bundle) {
    // The copy keeps the walk valid even when a map is reduced by itself or a listener changes the
    // bundle.
    for (const auto& [key, amount] : IntIntMap(bundle))
        reduce(key, amount);
}

std::vector<int> IntIntMap::values() const {
    std::vector<int> values;
    for (const auto& entry : entries_)
        values.push_back(entry.second);
    return values;
}

std::vector<int> IntIntMap::toArray(bool randomly) const {
    std::vector<int> array = values();
    // Shuffles from the back: each place swaps with a random one at or before it.
    if (randomly)
        for (int count = size(); count > 1; --count)
            std::swap(array[count - 1], array[base::Random::shared().below(count)]);
    return array;
}

bool IntIntMap::existsValue(int value) const {
    return std::ranges::any_of(entries_, [&](const auto& entry) { return entry.second == value; });
}

void IntIntMap::dispatchChangeEvent(int key, int from, int to) {
    if (from == to)
        return;
    CoreEvent event(key, from, to);
    dispatchEvent(event);
}

} // namespace core
