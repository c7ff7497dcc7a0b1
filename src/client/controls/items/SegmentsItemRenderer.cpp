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
    if (segment_)
        return;
    const int id = item<TabItemData>().index;
    segment_ = makeSegment(id);
    if (!segment_)
        return;
    segment_->setName(fmt::format("page-{}", id));
    segment_->paddingH = typicalItemSize().height;
    segment_->setAnchor(Anchor::fill());

    // A page may lock the tabs and then slide out of view, from where its word to free them would reach nobody.
    segment_->on(Event::READY, this, [this, holdsLock = false](const Event& event) mutable {
        const bool ready = event.data<bool>();
        if (std::exchange(holdsLock, !ready) && ready && !segment_->parent())
            bubble(Event::READY, true);
    });
    owner()->on(Event::SCROLL, this, &SegmentsItemRenderer::attachWhileInView);
    owner()->on(Scroller::SCROLL_START, this, &SegmentsItemRenderer::list_scrollStartHandler);
    owner()->on(Scroller::SCROLL_COMPLETE, this, &SegmentsItemRenderer::list_scrollCompleteHandler);
    if (index() == 0)
        firstSettle_ = after(1s, [this] { list_scrollCompleteHandler(); });
}

void SegmentsItemRenderer::onDispose() {
    if (segment_)
        segment_->dispose();
    AbstractListItemRenderer::onDispose();
}

void SegmentsItemRenderer::attachWhileInView() {
    if (!onScreen(boundsOnStage()))
        segment_->removeFromParent();
    else if (!segment_->parent())
        addChild(segment_);
}

void SegmentsItemRenderer::list_scrollStartHandler() {
    if (stage() && isSelected() && segment_->initializeCompleted)
        segment_->updateData();
}

void SegmentsItemRenderer::list_scrollCompleteHandler() {
    if (!stage())
        return;
    attachWhileInView();
    if (!segment_->parent())
        return;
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
