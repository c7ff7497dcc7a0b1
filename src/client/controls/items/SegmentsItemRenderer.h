#pragma once

#include "client/controls/items/AbstractListItemRenderer.h"
#include "client/controls/segments/Segment.h"

namespace client {

/// Hosts one page in a paged list of `TabItemData`, whose layout must not be virtual. The typical item height of that
/// layout becomes the page's `paddingH`.
class SegmentsItemRenderer : public AbstractListItemRenderer {
public:
    /// Sent on the list, with the host's index, whenever its page comes to rest on screen.
    static constexpr std::string_view FOCUS_IN = "focusIn";

    /// Made for the first record and kept; null if that names no page.
    const Ref<Segment>& segment() const { return segment_; }

protected:
    void initialize() override;
    void commitData() override;
    void onDispose() override;

private:
    void attachWhileInView();
    void list_scrollStartHandler();
    void list_scrollCompleteHandler();

    Ref<Segment> segment_;
    /// Builds the first page of a list that never scrolls.
    Handle firstSettle_;
};

} // namespace client
