/*
 * An item arrives through `show`, which stores it with its type and marks it; the next `draw`
 * commits it before the layout runs.
 */
#include "platform/toolkit/ItemRenderer.h"

#include "base/Trace.h"
#include "platform/toolkit/List.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace platform {

void ItemRenderer::setSelected(bool selected) {
    // Row and list call each other; the second call finds nothing changed and ends there.
    if (std::exchange(selected_, selected) != selected && owner_ && index_ >= 0)
        owner_->select(index_, selected);
}

Size ItemRenderer::typicalItemSize() const {
    return owner_ ? owner_->typicalItemSize() : Size{};
}

void ItemRenderer::draw() {
    // Cleared before the commit, so a `show` from within it still asks for another.
    if (std::exchange(needsCommit_, false))
        base::guarded([this] { commitData(); });
    LayoutGroup::draw();
}

void ItemRenderer::show(Ref<void> item, const std::type_info& type) {
    item_ = std::move(item);
    itemType_ = &type;
    needsCommit_ = true;
    invalidate();
}

void* ItemRenderer::checkedItem(const std::type_info& type) const {
    if (type != *itemType_)
        throw std::logic_error(
            fmt::format("A row asked for an item of type {} but has {}", type.name(), itemType_->name()));
    return item_.get();
}

} // namespace platform
