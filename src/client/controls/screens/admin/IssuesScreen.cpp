/*
 * Puts an inbox page on the screen and starts it once the threads of the support account have
 * arrived.
 */
#include "client/controls/screens/admin/IssuesScreen.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/segments/social/InboxSegment.h"
#include "client/managers/InboxService.h"

namespace client {

void IssuesScreen::initialize() {
    headerSize_ = 120;
    showTileAnimationn = false;
    SimpleScreen::initialize();
    const auto page = add<InboxSegment>(Anchor::fill());
    // Added after the page, which fills the screen, so that the button lies above it.
    addChild(closeButton_);

    // Listens before the request goes out. The page gets its mode and its threads before init()
    // runs on them.
    InboxService::instance().once(Event::UPDATE, this, [page](const Event& event) {
        page->issueMode = true;
        page->threadsCollection = make<ListCollection<InboxThread>>(event.data<std::vector<InboxThread>>());
        page->init();
    });
    InboxService::instance().requestThreads(InboxThread::SUPPORT_ID);
}

} // namespace client
