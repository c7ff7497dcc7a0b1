#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <typeinfo>

namespace platform {

class List;

/// One row or tile of a `List`. It builds its children in `initialize` and fills them in `commitData`:
///
///     void QuestRow::commitData() { title_->setText(item<Quest>().title); }
///
/// A list may hand it one item after another, so `commitData` must undo whatever the previous item left.
/// A row sets its own size or is measured; the list places it only after `commitData`.
class ItemRenderer : public LayoutGroup {
public:
    /// Known from `initialize` on. Null and -1 for a renderer that no list has made.
    List* owner() const { return owner_; }
    int index() const { return index_; }

    /// The item, which must be exactly a `T`; throws otherwise.
    template <class T>
    T& item() const {
        return *static_cast<T*>(checkedItem(typeid(T)));
    }
    /// The item if there is one and it is a `T`, else null.
    template <class T>
    T* itemIf() const {
        return *itemType_ == typeid(T) ? &item<T>() : nullptr;
    }
    /// Gives an item to a renderer that stands alone, outside any list.
    template <class T>
    void setItem(T item) {
        show(std::make_shared<T>(std::move(item)), typeid(T));
    }

    bool isSelected() const { return selected_; }
    /// Changes the list's selection too; the list calls it in turn, also for each new item.
    virtual void setSelected(bool selected);

    /// The typical item width and height of the list's layout.
    Size typicalItemSize() const;

protected:
    /// Runs after `initialize`, before the layout, for each new item and for each `updateAt` of it.
    virtual void commitData() {}
    void draw() override;

private:
    friend class List;

    void show(Ref<void> item, const std::type_info& type);
    void* checkedItem(const std::type_info& type) const;

    List* owner_ = nullptr;
    int index_ = -1;
    Ref<void> item_;
    const std::type_info* itemType_ = &typeid(void);
    bool selected_ = false;
    bool needsCommit_ = false;
};

} // namespace platform
