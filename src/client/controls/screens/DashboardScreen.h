#pragma once

#include "client/Run.h"
#include "client/controls/screens/BaseCustomScreen.h"
#include "client/models/vo/TabItemData.h"
#include "platform/toolkit/List.h"

namespace client {

/// The root screen: five pages over a footer of tabs, under the player's currencies. A player who has yet to win a
/// battle, or is still in one, is sent into battle instead.
class DashboardScreen : public BaseCustomScreen {
public:
    static constexpr double FOOTER_SIZE = 200;
    /// The type of the item in the "endInteraction" that ends the tutorial's card upgrade.
    static constexpr int CARD_UPGRADED = -100;
    /// The page that is shown, or that the next dashboard opens on.
    static inline ClassWide<int> TAB_INDEX{2, Until::NextLoad};

    /// The dashboard while it is the active screen, else null.
    static DashboardScreen* active();

    void gotoPage(int pageIndex, Seconds animDuration = 0.3s, bool scrollPage = true);
    /// Differs from `TAB_INDEX` once that has been set for the next dashboard.
    int shownPage() const { return shownPage_; }

protected:
    void initialize() override;
    void backButtonFunction() override;

private:
    void loadingManager_loadedHandler();
    void build();
    void addPages();
    void addFooter();
    void addToolbar();

    void pageList_scrollHandler();
    void pageList_focusInHandler(const Event& event);
    void pageList_readyHandler(const Event& event);
    void tabsList_selectHandler();
    void exchangeManager_endInteractionHandler(const Event& event);
    void lobbyManager_updateHandler();

    int shownPage_ = *TAB_INDEX;
    Ref<ListCollection<TabItemData>> tabs_;
    Ref<List> pageList_;
    Ref<List> tabsList_;
    Ref<Control> tabSelection_;
    Ref<LayoutGroup> toolbar_;
};

} // namespace client
