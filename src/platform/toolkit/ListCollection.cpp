/*
 * Each change is made to `entries_` first and then announced by one event, so a listener already
 * sees the new contents. A bad index throws before anything is changed or sent.
 */
#include "platform/toolkit/ListCollection.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

using Kind = CollectionChange::Kind;

void checkIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw std::out_of_range(fmt::format("The collection has no place {}", index));
}

} // namespace

const Collection::Entry& Collection::entryAt(int index) const {
    checkIndex(index, size());
    return entries_[index];
}

void Collection::insertEntry(int index, Entry entry) {
    // One place more than there are entries: with three of them, index 3 appends.
    checkIndex(index, size() + 1);
    entries_.insert(entries_.begin() + index, std::move(entry));
    dispatch(base::Event::CHANGE, CollectionChange{Kind::Added, index});
}

void Collection::removeAt(int index) {
    checkIndex(index, size());
    entries_.erase(entries_.begin() + index);
    dispatch(base::Event::CHANGE, CollectionChange{Kind::Removed, index});
}

void Collection::updateAt(int index) {
    checkIndex(index, size());
    // Nothing is replaced here; it only announces that the entry's contents have changed.
    dispatch(base::Event::CHANGE, CollectionChange{Kind::Updated, index});
}

void Collection::reset(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    dispatch(base::Event::CHANGE, CollectionChange{Kind::Reset});
}

void Collection::sortEntries(const std::function<bool(const Entry&, const Entry&)>& before) {
    // Sorts a copy, so the entries stay as they are if `before` throws. Listeners get a single
    // reset, on which a list also drops its selection.
    std::vector<Entry> sorted = entries_;
    std::ranges::stable_sort(sorted, before);
    reset(std::move(sorted));
}

} // namespace platform
