#include "client/controls/segments/social/InboxSegment.h"

#include "client/controls/FastList.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/items/TakeSelection.h"
#include "client/controls/items/social/InboxThreadItemRenderer.h"
#include "client/controls/screens/InboxScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/InboxService.h"
#include "core/Player.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {
namespace {

constexpr double HEADER_SIZE = 180;
constexpr double PADDING = 20;

} // namespace

void InboxSegment::openThread(InboxThread threadData, bool issueMode) {
    const int myId = issueMode ? InboxThread::SUPPORT_ID : player().id;
    navigator().pushScreen(INBOX_SCREEN, [thread = std::move(threadData), myId](Screen& screen) {
        auto& conversation = static_cast<InboxScreen&>(screen);
        conversation.thread = thread;
        conversation.myId = myId;
    });
}

void InboxSegment::init() {
    if (initializeCompleted)
        return;
    Segment::init();
    if (!threadsCollection)
        threadsCollection = InboxService::instance().threads;
    if (emptyNotice_)
        emptyNotice_->dispose();
    if (threadsCollection->empty()) {
        emptyNotice_ = add<ShadowLabel>({.text = loc("inbox_empty_label")}, Anchor::center());
        return;
    }

    add<ImageLoader>(getTexture("socials/header"), Rect{1, 1, 1, 1},
                     Anchor{.top = 0, .left = 0, .right = 0, .height = HEADER_SIZE});
    add<ShadowLabel>({.text = loc("tab-4")}, Anchor{.top = 0, .centerX = 0, .height = HEADER_SIZE})
        ->setVerticalAlign(VAlign::Middle);
    const auto list = add<FastList>(Anchor{.top = 0, .bottom = 0, .left = paddingH, .right = paddingH});
    // On the issues screen the last row must get clear of the back button.
    const double bottom = issueMode ? HEADER_SIZE + PADDING : PADDING;
    list->setLayout<VerticalLayout>(
        {.gap = 10, .padding = {HEADER_SIZE + PADDING, PADDING, bottom, PADDING}, .hAlign = HAlign::Justify});
    list->setRenderer<InboxThreadItemRenderer>();
    list->setItems(threadsCollection);
    list->on(Event::CHANGE, this, [this, list = list.get()] {
        if (const auto thread = takeSelection<InboxThread>(*list))
            openThread(*thread, issueMode);
    });

    initializeCompleted = true;
}

} // namespace client
