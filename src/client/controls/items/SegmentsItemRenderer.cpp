#include "client/controls/items/SegmentsItemRenderer.h"

#include "client/controls/segments/SegmentFactory.h"
#include "client/models/vo/TabItemData.h"
#include "platform/toolkit/List.h"

#include <utility>

namespace client {

void SegmentsItemRenderer::initialize() {
    AbstractListItemRenderer::initialize();
    const auto fillList = [this] { setSize(owner()->width(), owner()->height()); };
    fillList();
    owner()->on(Event::RESIZE, this, fillList);
}

void SegmentsItemRenderer::commitData() {
    const int id = item<TabItemData>().index;
    if (segment_ && (!pages_ || id == pageId_))
        return;
    putPageAside();
    pageId_ = id;
    segment_ = pageFor(id);
    if (!segment_)
        return;

    // A page may lock the tabs and then slide out of view, from where its word to free them would reach nobody.
    segment_->on(Event::READY, this, [this](const Event& event) {
        const bool ready = event.data<bool>();
        // A host that is out of view may be off the list too.
        if (std::exchange(holdsLock_, !ready) && ready && !segment_->parent())
            owner()->bubble(Event::READY, true);
    });
    owner()->on(Event::SCROLL, this, &SegmentsItemRenderer::attachWhileInView);
    owner()->on(Scroller::SCROLL_START, this, &SegmentsItemRenderer::list_scrollStartHandler);
    owner()->on(Scroller::SCROLL_COMPLETE, this, &SegmentsItemRenderer::list_scrollCompleteHandler);
}

Ref<Segment> SegmentsItemRenderer::pageFor(int id) {
    if (pages_)
        if (const auto found = pages_->find(id); found != pages_->end())
            return found->second;
    Ref<Segment> page = makeSegment(id);
    if (!page)
        return nullptr;
    page->setName(fmt::format("page-{}", id));
    page->paddingH = typicalItemSize().height;
    page->setAnchor(Anchor::fill());
    if (pages_)
        (*pages_)[id] = page;
    if (index() == 0)
        firstSettle_ = after(1s, [this] { list_scrollCompleteHandler(); });
    return page;
}

void SegmentsItemRenderer::putPageAside() {
    if (!segment_)
        return;
    firstSettle_.cancel();
    segment_->off(Event::READY, this);
    if (segment_->parent() == this)
        segment_->removeFromParent();
    // The page leaves the view with the host, so its lock goes with it.
    if (std::exchange(holdsLock_, false))
        owner()->bubble(Event::READY, true);
}

void SegmentsItemRenderer::onDispose() {
    if (pages_) {
        for (const auto& [id, page] : std::exchange(*pages_, {}))
            page->dispose();
    } else if (segment_) {
        segment_->dispose();
    }
    AbstractListItemRenderer::onDispose();
}

void SegmentsItemRenderer::attachWhileInView() {
    // A host that the list has put aside may still hold a page that another host shows by now.
    if (!segment_ || index() < 0)
        return;
    // The list's box is read afresh each time: kept from the first commit, it left the dashboard showing the wrong
    // page.
    if (owner())
        ownerBounds_ = owner()->boundsOnStage();
    if (!onScreen(boundsOnStage())) {
        if (segment_->parent() == this)
            segment_->removeFromParent();
    } else if (segment_->parent() != this) {
        addChild(segment_);
    }
}

void SegmentsItemRenderer::list_scrollStartHandler() {
    if (stage() && segment_ && isSelected() && segment_->initializeCompleted)
        segment_->updateData();
}

void SegmentsItemRenderer::list_scrollCompleteHandler() {
    if (!stage() || !segment_)
        return;
    attachWhileInView();
    if (segment_->parent() != this)
        return;
    // The timed settle is for a first page that never scrolls; once settled, a second one would scroll the shop back
    // to its top from the line that it was sent to.
    firstSettle_.cancel();
    owner()->dispatch(FOCUS_IN, index());
    if (isDisposed())
        return;
    // The page builds for its size.
    validate();
    if (segment_->initializeCompleted)
        segment_->focus();
    else
        segment_->init();
}

} // namespace client
