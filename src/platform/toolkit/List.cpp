/*
 * Renderers in use are kept by item index in `rows_`, and freed ones wait in `spareRows_`. When an
 * item comes or goes, the rows, the extents and the selection must all move to the new indices
 * together. Selection changes from outside or from a row end in `setSelection`, which tells the
 * rows and then the listeners.
 */
#include "platform/toolkit/List.h"

#include <algorithm>
#include <utility>

namespace platform {

List::List() {
    setLayout<VerticalLayout>({.hAlign = HAlign::Justify});
}

List::~List() {
    // Finds nothing left to do if `onDispose` has run, since `disposeRows` empties both
    // containers.
    disposeRows();
}

void List::onDispose() {
    Scroller::onDispose();
    disposeRows();
    factory_ = nullptr;
}

void List::setRendererFactory(RendererFactory factory) {
    factory_ = std::move(factory);
    restart();
}

void List::setItems(Ref<Collection> items) {
    if (items == items_)
        return;
    const Ref<Collection> previous = std::exchange(items_, std::move(items));
    if (items_)
        items_->on(Event::CHANGE, this, &List::items_changeHandler);
    // The old rows go before the selection is cleared, so none of them is told of it.
    restart();
    // The first collection leaves a selection alone that was made before it came.
    if (previous) {
        previous->off(Event::CHANGE, this);
        setSelection({});
    }
}

void List::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    Scroller::setEnabled(enabled);
    // Loops over copies, because code run by a row may change the containers.
    for (const auto& [index, row] : std::map(rows_))
        row->setEnabled(enabled);
    for (const auto& row : std::vector(spareRows_))
        row->setEnabled(enabled);
}

void List::restart() {
    disposeRows();
    extents_.reset(itemCount());
    firstExtent_.reset();
    shiftScrollPosition(-scrollPosition());
    invalidate();
}

void List::items_changeHandler(const Event& event) {
    const auto [kind, index] = event.data<CollectionChange>();
    const Ref<ItemRenderer> row = rendererAt(index);
    // What comes or goes before the rows in view must not push them about.
    const bool beforeView = recycles() && !rows_.empty() && index < rows_.begin()->first;
    // The change of this total is what the view moves by: if it falls from 500 to 450 before the
    // view, the scroll position shifts by -50.
    const double length = extents_.total();

    switch (kind) {
    case CollectionChange::Kind::Updated:
        if (row)
            row->show(row->item_, items_->itemType());
        return;
    case CollectionChange::Kind::Reset: restart(); return setSelection({});
    case CollectionChange::Kind::Added:
        extents_.insert(index);
        renumber(index, 1);
        break;
    case CollectionChange::Kind::Removed:
        extents_.remove(index);
        // The index must leave both `rows_` and `selected_` before `renumber`, which would
        // otherwise shift it onto the item before.
        rows_.erase(index);
        if (row) {
            row->dispose();
            row->owner_ = nullptr;
        }
        const bool wasSelected = std::erase(selected_, index) > 0;
        renumber(index, -1);
        // Sent after the renumbering, so that listeners read the new indices.
        if (wasSelected)
            dispatch(Event::CHANGE);
    }
    if (beforeView)
        shiftScrollPosition(extents_.total() - length);
    invalidate();
}

void List::renumber(int from, int step) {
    // Builds the map afresh, since moving keys in place could overwrite a neighbour: from 2 with
    // step 1, rows 1, 2, 3 become 1, 3, 4.
    for (const auto& [index, row] : std::exchange(rows_, {})) {
        row->index_ = index >= from ? index + step : index;
        rows_[row->index_] = row;
    }
    for (int& index : selected_)
        if (index >= from)
            index += step;
}

void List::setSelectedIndex(int index) {
    setSelection(index < 0 ? std::vector<int>{} : std::vector{index});
}

bool List::isSelected(int index) const {
    return std::ranges::find(selected_, index) != selected_.end();
}

void List::select(int index, bool selected) {
    if (selected == isSelected(index))
        return;
    // With single selection it starts from nothing, which drops the item selected before.
    std::vector<int> selection = multipleSelection_ ? selected_ : std::vector<int>{};
    if (selected)
        selection.push_back(index);
    else
        std::erase(selection, index);
    setSelection(std::move(selection));
}

void List::setSelection(std::vector<int> selection) {
    if (selection == selected_)
        return;
    // Stored before the rows are told: each row calls `select` in turn, which then finds the state
    // as asked and returns.
    selected_ = std::move(selection);
    for (const auto& [index, row] : std::map(rows_))
        if (row->isSelected() != isSelected(index))
            row->setSelected(isSelected(index));
    dispatch(Event::CHANGE);
}

void* List::selectedEntry(const std::type_info& type) const {
    const int index = selectedIndex();
    // The index may have been set beyond the items, or before there were any.
    return index >= 0 && index < itemCount() && items_->itemType() == type ? items_->entryAt(index).get() : nullptr;
}

Ref<ItemRenderer> List::rendererAt(int index) const {
    const auto found = rows_.find(index);
    return found == rows_.end() ? nullptr : found->second;
}

Ref<ItemRenderer> List::rowFor(int index) {
    if (auto row = rendererAt(index))
        return row;
    const Collection::Entry& entry = items_->entryAt(index);
    Ref<ItemRenderer> row;
    if (spareRows_.empty()) {
        row = factory_();
    } else {
        row = spareRows_.back();
        spareRows_.pop_back();
    }

    // Owner, index and item are all set before `initializeNow`, so `initialize` can use them.
    rows_[index] = row;
    row->owner_ = this;
    row->index_ = index;
    row->show(entry, items_->itemType());
    // A row freed and reused before `tidyRows` is still in the viewport.
    if (!row->parent())
        viewport().addChild(row);
    row->initializeNow();
    // Spare rows follow `setEnabled` too, so only a disabled list has something to pass on.
    if (!isEnabled())
        row->setEnabled(false);
    // A reused row may still carry the selection of its previous item.
    row->setSelected(isSelected(index));
    return row;
}

void List::keepRows(int first, int last) {
    std::erase_if(rows_, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (index >= first && index <= last)
            return false;
        // Without an index, a spare row no longer passes its selection on to the list.
        row->index_ = -1;
        spareRows_.push_back(row);
        return true;
    });
}

void List::tidyRows() {
    for (const auto& row : std::vector(spareRows_))
        row->removeFromParent();
    // Rows are added in the order they are built, so the children are put back in item order. The
    // cast needs every child of the viewport to be an `ItemRenderer`.
    viewport().sortChildren([](const DisplayObject& row) { return static_cast<const ItemRenderer&>(row).index(); });
}

void List::disposeRows() {
    // Both containers are emptied before the first `dispose`, so a call back into the list meets
    // no row that is being disposed.
    auto rows = std::exchange(spareRows_, {});
    for (const auto& [index, row] : std::exchange(rows_, {}))
        rows.push_back(row);
    for (const auto& row : rows) {
        row->index_ = -1;
        row->dispose();
        row->owner_ = nullptr;
    }
}

} // namespace platform
