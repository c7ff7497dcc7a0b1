#pragma once

#include "client/controls/items/AbstractListItemRenderer.h"
#include "client/controls/segments/Segment.h"

#include <map>
#include <memory>

namespace client {

/// Hosts one page in a paged list of `TabItemData`. The typical item height of that list's layout becomes the page's
/// `paddingH`.
///
/// A host of its own keeps the page it made for its first record. The hosts of a list that reuses them share one
/// `Pages`: a host that is handed another record puts its page aside and shows the page of that record, which is made
/// once, by the first host that needs it, and goes when the list lets its hosts go.
class SegmentsItemRenderer : public AbstractListItemRenderer {
public:
    /// The pages of one list, by page id.
    using Pages = std::map<int, Ref<Segment>>;

    /// Sent on the list, with the host's index, whenever its page comes to rest on screen.
    static constexpr std::string_view FOCUS_IN = "focusIn";

    SegmentsItemRenderer() = default;
    explicit SegmentsItemRenderer(std::shared_ptr<Pages> pages) : pages_(std::move(pages)) {}

    /// The page of the record; null if that names no page.
    const Ref<Segment>& segment() const { return segment_; }

protected:
    void initialize() override;
    void commitData() override;
    void onDispose() override;

private:
    Ref<Segment> pageFor(int id);
    void putPageAside();
    void attachWhileInView();
    void list_scrollStartHandler();
    void list_scrollCompleteHandler();

    std::shared_ptr<Pages> pages_;
    Ref<Segment> segment_;
    int pageId_ = -1;
    /// The page has locked the tabs and not freed them yet.
    bool holdsLock_ = false;
    /// Builds the first page of a list that never scrolls.
    Handle firstSettle_;
};

} // namespace client
