#include "client/controls/segments/social/SocialSegment.h"

#include "client/controls/headers/TabsHeader.h"
#include "client/controls/items/SegmentsItemRenderer.h"
#include "client/controls/items/TabsHeaderItemRenderer.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/TabItemData.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "core/constants/SegmentType.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace client {

namespace {

constexpr double tabsHeight = 100;

Tab tabOf(int page) {
    if (page == core::SegmentType::S11_LOBBY_SEARCH)
        return {.icon = "search-icon", .width = 110};
    return {.label = loc(fmt::format("tab-{}", page)), .width = 310};
}

} // namespace

void SocialSegment::initialize() {
    Segment::initialize();
    add<ImageLoader>(MainTheme::popupInsideBackgroundSkinTexture(), MainTheme::POPUP_INSIDE_SCALE9_GRID,
                     Anchor{.top = tabsHeight, .bottom = 0, .left = 0, .right = 0});
}

void SocialSegment::init() {
    if (initializeCompleted)
        return;
    Segment::init();
    if (notice_)
        notice_->dispose();
    if (!player().unlocked_social())
        return showLeagueNotice();

    pageList_ = add<List>(Anchor{.top = tabsHeight, .bottom = 0, .left = paddingH, .right = paddingH});
    pageList_->setName("social-pages");
    pageList_->setLayout<HorizontalLayout>({.vAlign = VAlign::Justify});
    pageList_->setSnapToPages(true);
    pageList_->setScrollBarVisible(false);
    pageList_->setScrollEnabled(false);
    // Only the pages in view have hosts; the hosts share the pages, so that each keeps what it showed.
    pageList_->setRenderer<SegmentsItemRenderer>(std::make_shared<SegmentsItemRenderer::Pages>());
    pageList_->on(SegmentsItemRenderer::FOCUS_IN, this, &SocialSegment::pageList_focusInHandler);
    pageList_->on(Event::READY, this, &SocialSegment::pageList_readyHandler);
    pageList_->on(Event::UPDATE, this, &SocialSegment::rebuildTabs);

    tabsList_ = add<TabsHeader>(Anchor{.top = 0, .centerX = 0, .height = tabsHeight});
    tabsList_->setName("social-tabs");
    tabsList_->on(Event::CHANGE, this, &SocialSegment::tabsList_changeHandler);

    // The wait lets a reply that follows the notice reach the page that asked for it.
    for (const auto notice : {ServerEvent::ROOM_JOIN, ServerEvent::USER_EXIT_ROOM})
        connection().on(notice, this, [this] { after(200ms, [this] { followClan(); }); });

    refreshListData();
    initializeCompleted = true;
}

void SocialSegment::focus() {
    followClan();
    if (!rebuilding_.isActive())
        showSavedTab();
}

void SocialSegment::showLeagueNotice() {
    const std::string league = loc("arena_text") + " " + loc("num_2");
    notice_ = add<ShadowLabel>(
        {.text = loc("availableat_messeage", {loc("tab-3"), league}), .align = TextAlign::Center, .wordWrap = true},
        Anchor{.left = 0, .right = 0, .centerY = 0});
}

void SocialSegment::refreshListData() {
    LobbyManager& clan = *connection().lobbyManager;
    clan.initialize();
    room_ = clan.lobby;

    std::vector<TabItemData> pages;
    std::vector<Tab> tabs;
    for (const int page : core::SegmentType::getSocialSegments(room_ != nullptr)) {
        pages.emplace_back(page);
        tabs.push_back(tabOf(page));
    }
    pageList_->setItems(std::move(pages));
    tabsList_->setItems(std::move(tabs));
    // The pages' hosts must exist to hear of the change.
    validate();
    showSavedTab();
}

void SocialSegment::showSavedTab() {
    const int index = std::clamp(*TAB_INDEX, 0, tabsList_->itemCount() - 1);
    if (index != tabsList_->selectedIndex())
        tabsList_->setSelectedIndex(index);
    else // A page that was made while out of view has yet to come to rest.
        pageList_->scrollToPage(index);
}

void SocialSegment::rebuildTabs() {
    // The header's selection goes with its tabs, but the page takes it as cleared only when the new ones come.
    emptying_ = true;
    pageList_->items()->clear();
    tabsList_->items()->clear();
    emptying_ = false;
    // The page that held the lock is gone.
    if (!tabsList_->isEnabled())
        pageList_->bubble(Event::READY, true);
    rebuilding_.cancel();
    rebuilding_ = after(100ms, [this] {
        tabsList_changeHandler();
        *TAB_INDEX = 0;
        refreshListData();
    });
}

void SocialSegment::followClan() {
    if (!rebuilding_.isActive() && room_ != connection().getLobby())
        rebuildTabs();
}

void SocialSegment::tabsList_changeHandler() {
    const int index = tabsList_->selectedIndex();
    if (emptying_ || (player().inTutorial() && index != 1))
        return;
    // A rebuild clears the selection first, with nothing to scroll to.
    *TAB_INDEX = index;
    pageList_->setSelectedIndex(index);
    if (followingSwipe_)
        return;
    const Seconds scrollTime = std::exchange(scrollTime_, 0.5s);
    if (index >= 0)
        pageList_->scrollToPage(index, scrollTime);
    playSound("tab");
}

void SocialSegment::pageList_focusInHandler(const Event& event) {
    // After a swipe the header marks the page that is shown, so that a tap on the tab that was marked before takes the
    // player back; the page is in place already, and comes without the tab's sound, as the dashboard's pages do.
    if (const int index = event.data<int>(); index != pageList_->selectedIndex()) {
        followingSwipe_ = true;
        tabsList_->setSelectedIndex(index);
        followingSwipe_ = false;
    }
}

void SocialSegment::pageList_readyHandler(const Event& event) {
    const bool ready = event.data<bool>();
    tabsList_->setEnabled(ready);
    pageList_->setScrollEnabled(ready);
}

} // namespace client
