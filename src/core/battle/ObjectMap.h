#pragma once

#include "base/Object.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace core {

/// The units or the bullets of a field by id. Every walk goes by ascending id, the order that all participants of
/// a battle share.
template <class T>
class ObjectMap {
public:
    /// Null when absent.
    T* get(int id) const {
        const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
        return found != entries_.end() && found->id == id ? found->object.get() : nullptr;
    }
    bool exists(int id) const { return get(id) != nullptr; }
    std::size_t size() const { return entries_.size(); }

    void set(int id, base::Ref<T> object) {
        const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
        if (found != entries_.end() && found->id == id)
            found->object = std::move(object);
        else
            entries_.insert(found, {id, std::move(object)});
    }
    void remove(int id) {
        const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
        if (found != entries_.end() && found->id == id)
            entries_.erase(found);
    }
    void clear() { entries_.clear(); }

    std::vector<int> keys() const {
        const auto ids = std::views::transform(entries_, &Entry::id);
        return {ids.begin(), ids.end()};
    }
    /// The objects, as `T&`. The map must not change during the walk; hitting or disposing a unit changes only the
    /// bullets.
    auto values() const {
        return std::views::transform(entries_, [](const Entry& entry) -> T& { return *entry.object; });
    }
    /// Fills `snapshot` with the objects, for a walk during which the map may change.
    void copyTo(std::vector<base::Ref<T>>& snapshot) const {
        snapshot.clear();
        for (const Entry& entry : entries_)
            snapshot.push_back(entry.object);
    }

private:
    struct Entry {
        int id;
        base::Ref<T> object;
    };
    std::vector<Entry> entries_;
};

} // namespace core
