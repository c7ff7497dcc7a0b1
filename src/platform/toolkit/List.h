#pragma once

#include "platform/toolkit/ItemRenderer.h"
#include "platform/toolkit/LinearLayout.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/RowExtents.h"
#include "platform/toolkit/Scroller.h"
#include "platform/toolkit/TiledRowsLayout.h"

#include <map>

namespace platform {

/// Shows the items of a collection, each through an `ItemRenderer`, and follows the collection's changes.
/// Sends "change" when its selection does.
///
///     list_ = add<List>(Anchor::fill());
///     list_->setLayout<VerticalLayout>({.gap = 12, .hAlign = HAlign::Justify});
///     list_->setRenderer<QuestRow>();
///     list_->setItems(player().quests);
///
/// It starts with full-width rows from the top. A list that is given both its width and its height builds only the
/// rows in view, and reuses them; they may differ in size. Tiles are reused when the layout has their typical size.
class List : public Scroller {
public:
    using RendererFactory = std::function<Ref<ItemRenderer>()>;

    List();
    ~List() override;

    /// Each renderer is made from copies of the arguments.
    template <class Renderer, class... Args>
    void setRenderer(Args... args) {
        setRendererFactory([=]() -> Ref<ItemRenderer> { return make<Renderer>(args...); });
    }
    void setRendererFactory(RendererFactory factory);

    /// Replacing all items, here or in the collection, makes new renderers, clears the selection and goes back to the
    /// start.
    void setItems(Ref<Collection> items);
    /// Shows copies of the items, in a collection of their own.
    template <class T>
    Ref<ListCollection<T>> setItems(std::vector<T> items) {
        auto collection = make<ListCollection<T>>(std::move(items));
        setItems(collection);
        return collection;
    }
    const Ref<Collection>& items() const { return items_; }
    int itemCount() const { return items_ ? items_->size() : 0; }

    /// False gives every item a renderer of its own, in view or not.
    void setVirtualLayout(bool virtualLayout) { update(virtualLayout_, virtualLayout); }
    Size typicalItemSize() const;
    /// Null while the item has no renderer.
    Ref<ItemRenderer> rendererAt(int index) const;
    /// Brings the item to the middle of the view, as far as the list scrolls.
    void scrollToIndex(int index, Seconds duration = {});

    /// -1 for none. The selection stays with its item when others come and go.
    int selectedIndex() const { return selected_.empty() ? -1 : selected_.front(); }
    void setSelectedIndex(int index);
    const std::vector<int>& selectedIndices() const { return selected_; }
    /// Null when nothing is selected, or the items are no `T`s.
    template <class T>
    T* selectedItem() const {
        return static_cast<T*>(selectedEntry(typeid(T)));
    }
    bool allowsMultipleSelection() const { return multipleSelection_; }
    void setAllowMultipleSelection(bool allow) { multipleSelection_ = allow; }

    /// Passed on to the renderers.
    void setEnabled(bool enabled) override;

protected:
    bool recycles() const override;
    void prepareContent() override;
    double arrangeContent() override;
    void onDispose() override;

private:
    friend class ItemRenderer;

    void items_changeHandler(const Event& event);
    void restart();
    void renumber(int from, int step);
    bool isSelected(int index) const;
    void select(int index, bool selected);
    void setSelection(std::vector<int> selection);
    void* selectedEntry(const std::type_info& type) const;

    /// Makes or reuses a renderer if the item has none.
    Ref<ItemRenderer> rowFor(int index);
    /// Frees the renderers of all other items for reuse.
    void keepRows(int first, int last);
    void tidyRows();
    void disposeRows();

    double arrangeLine(const LinearLayout& line);
    void buildRowsInView(const LinearLayout& line);
    double measureRow(const LinearLayout& line, int index);
    double lineStart(const LinearLayout& line) const;
    double arrangeTiles(const TiledRowsLayout& tiles);
    double middleOf(int index) const;

    Ref<Collection> items_;
    RendererFactory factory_;
    std::map<int, Ref<ItemRenderer>> rows_;
    std::vector<Ref<ItemRenderer>> spareRows_;
    RowExtents extents_;
    /// Stands in for the layout's typical item length where it has none.
    std::optional<double> firstExtent_;
    std::vector<int> selected_;
    bool virtualLayout_ = true;
    bool multipleSelection_ = false;
};

} // namespace platform
