#pragma once

#include "base/EventDispatcher.h"

#include <typeinfo>
#include <vector>

namespace platform {

/// The data of a collection's `Event::CHANGE`.
struct CollectionChange {
    enum class Kind { Added, Removed, Updated, Reset };

    Kind kind = Kind::Reset;
    int index = -1;
};

/// What a list needs of a `ListCollection`, whatever its items are. An index out of range throws.
class Collection : public base::EventDispatcher {
public:
    /// An item of any type. Its address is its identity, and a row that holds it can read it even after its removal.
    using Entry = base::Ref<void>;

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }

    void removeAt(int index);
    void clear() { reset({}); }
    /// Announces that the item has changed, so that its rows are filled again.
    void updateAt(int index);

    const Entry& entryAt(int index) const;
    const std::type_info& itemType() const { return itemType_; }

protected:
    explicit Collection(const std::type_info& itemType) : itemType_(itemType) {}

    const std::vector<Entry>& entries() const { return entries_; }
    void insertEntry(int index, Entry entry);
    void reset(std::vector<Entry> entries);
    void sortEntries(const std::function<bool(const Entry&, const Entry&)>& before);

private:
    const std::type_info& itemType_;
    std::vector<Entry> entries_;
};

/// Items that lists show, and follow as they change. Several lists may share one:
/// `make<ListCollection<Quest>>(quests)`.
template <class T>
class ListCollection final : public Collection {
public:
    explicit ListCollection(std::vector<T> items = {}) : Collection(typeid(T)) { assign(std::move(items)); }

    /// After changing an item in place, call `updateAt`.
    T& at(int index) const { return itemOf(entryAt(index)); }

    void add(T item) { insert(size(), std::move(item)); }
    void insert(int index, T item) { insertEntry(index, std::make_shared<T>(std::move(item))); }
    void set(int index, T item) {
        at(index) = std::move(item);
        updateAt(index);
    }
    /// Replaces all items.
    void assign(std::vector<T> items) {
        std::vector<Entry> all;
        for (T& item : items)
            all.push_back(std::make_shared<T>(std::move(item)));
        reset(std::move(all));
    }
    /// Sorts once; equal items keep their order.
    template <class Before>
    void sort(Before before) {
        sortEntries([&](const Entry& a, const Entry& b) { return before(itemOf(a), itemOf(b)); });
    }

    /// The index of the first item that passes the test, or -1.
    template <class Test>
    int indexWhere(Test test) const {
        for (int index = 0; index < size(); ++index)
            if (test(at(index)))
                return index;
        return -1;
    }

    /// Just enough for a range-based `for`.
    struct Iterator {
        std::vector<Entry>::const_iterator entry;

        T& operator*() const { return itemOf(*entry); }
        void operator++() { ++entry; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {entries().begin()}; }
    Iterator end() const { return {entries().end()}; }

private:
    static T& itemOf(const Entry& entry) { return *static_cast<T*>(entry.get()); }
};

} // namespace platform
