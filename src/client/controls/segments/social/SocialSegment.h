#pragma once

#include "client/Run.h"
#include "client/controls/segments/Segment.h"
#include "platform/net/Room.h"
#include "platform/toolkit/List.h"

namespace client {

/// The dashboard's social page: four pages under a header named "social-tabs". Which four depends on whether the player
/// is in a clan.
class SocialSegment : public Segment {
public:
    /// The friends' position in both sets of tabs.
    static constexpr int BUDDIES_TAB = 2;
    /// The position of the tab that shows, or that will when the page next comes to rest.
    static inline ClassWide<int> TAB_INDEX{0};

    void init() override;
    void focus() override;

protected:
    void initialize() override;

private:
    void showLeagueNotice();
    void refreshListData();
    void showSavedTab();
    void rebuildTabs();
    void followClan();
    void tabsList_changeHandler();
    void pageList_focusInHandler(const Event& event);
    void pageList_readyHandler(const Event& event);

    Ref<List> pageList_;
    Ref<List> tabsList_;
    Ref<DisplayObject> notice_;
    /// The clan room for which the tabs were made.
    Ref<Room> room_;
    Handle rebuilding_;
    bool emptying_ = false;
    bool followingSwipe_ = false;
    Seconds scrollTime_ = 0.01s;
};

} // namespace client
