/*
 * Shows players and clans in two lists behind tabs, filled from server replies that are kept while
 * the popup lives. Control runs through showElements(), which the replies and the tabs both call:
 * it waits for the player rows and the end of the opening transition, builds the tabs and lists,
 * then shows the chosen list or asks for the clans. The lists share one panel and one tap handle,
 * so show() swaps them first and showPlayers() or showClans() listens afterwards.
 */
#include "client/controls/popups/dashboard/RankingPopup.h"

#include "client/controls/FastList.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/headers/TabsHeader.h"
#include "client/controls/items/TakeSelection.h"
#include "client/controls/items/dashboard/RankItemRenderer.h"
#include "client/controls/items/social/LobbyItemRenderer.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/popups/social/LobbyDetailsPopup.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"

namespace client {
namespace {

// A nonzero "s" is a place counted from zero and wins over the record's position; with a zero "s"
// the position counts. The third record with "s" 0 gets 2 + 1 = place 3, while one with "s" 7 gets
// place 8.
std::vector<RankData> rankingOf(const ServerArray& records) {
    std::vector<RankData> rows;
    for (const ServerObject& record : records.objects()) {
        const int given = record.getInt("s");
        const int place = given != 0 ? given : static_cast<int>(rows.size());
        rows.push_back({record.getInt("i"), record.findText("n"), record.getInt("p"), place + 1});
    }
    return rows;
}

} // namespace

void RankingPopup::initialize() {
    title = loc("ranking_label", {""});
    transitionIn = {.sourceBound = centeredOnStage(stageWidth() - 80, stageHeight() - 400),
                    .destinationBound = centeredOnStage(stageWidth() - 80, stageHeight() - 300)};
    SimpleHeaderPopup::initialize();
    closeButton_->setAlpha(0);
    requestPlayers();
}

void RankingPopup::requestPlayers() {
    connection().request(*this, SFSCommands::RANK, {}, [this](const ServerObject& reply) {
        players_ = rankingOf(reply.getArray("list"));
        showElements();
    });
}

void RankingPopup::requestClans() {
    // Going back to the clans tab before the answer has come runs this again, so the earlier
    // listener is dropped rather than left beside the new one. The new one is in place before the
    // request goes out, and stays until a reply holds "rooms".
    clansRequest_.cancel();
    clansRequest_ = connection().onResponse(*this, SFSCommands::LOBBY_DATA, [this](const ServerObject& reply) {
        // One clan's details come under the same name.
        if (!reply.containsKey("rooms"))
            return;
        clansRequest_.cancel();
        clans_ = LobbyData::listOf(reply.getArray("rooms"));
        showElements();
    });
    connection().sendExtensionRequest(SFSCommands::LOBBY_DATA, {{"name", "!@#$"}, {"mode", 2}});
}

void RankingPopup::showElements() {
    // The player rows and the end of the transition may come in either order. A call made before
    // both does nothing, and the first one after both does the building.
    if (!players_ || transitionState() != TransitionData::STATE_IN_COMPLETED)
        return;
    if (!panel_)
        build();
    if (rankType_ == PLAYERS)
        showPlayers();
    else if (clans_)
        showClans();
    else
        requestClans();
}

void RankingPopup::build() {
    constexpr double top = 136;
    constexpr double height = 96;
    TabsHeader* tabs = add<TabsHeader>(Anchor{.top = top, .centerX = 0, .height = height}).get();
    tabs->setItems(std::vector<Tab>{{.label = loc("ranking_tab_0")}, {.label = loc("ranking_tab_1")}});
    // The tab is chosen before the listener is attached, so that no change event can enter build()
    // a second time while panel_ is still null. The tabs stand in the order of RankType.
    tabs->setSelectedIndex(PLAYERS);
    tabs->on(Event::CHANGE, this, [this, tabs] {
        rankType_ = tabs->selectedIndex() == CLANS ? CLANS : PLAYERS;
        showElements();
    });

    panel_ = add<LayoutGroup>(Anchor{.top = top + height - 2, .bottom = 36, .left = 24, .right = 24});
    panel_->setBackgroundSkin(
        makeSkin(MainTheme::popupInsideBackgroundSkinTexture(), MainTheme::POPUP_INSIDE_SCALE9_GRID));

    playersList_ = makeList();
    playersList_->setRenderer<RankItemRenderer>();
    playersList_->setItems(*players_);
    clansList_ = makeList();
    clansList_->setRenderer<LobbyItemRenderer>();
    tween(*closeButton_, 0.2s).delay(0.2s).to(Prop::alpha, 1);
}

Ref<List> RankingPopup::makeList() {
    Ref<List> list = make<FastList>();
    list->setAnchor(Anchor::fill(12));
    list->setLayout<VerticalLayout>({.gap = 10, .hAlign = HAlign::Justify});
    return list;
}

void RankingPopup::showPlayers() {
    show(playersList_);
    taps_ = playersList_->on(Event::CHANGE, this, [this] {
        if (const auto row = takeSelection<RankData>(*playersList_))
            navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = row->id, .name = row->name.value_or("")}));
    });

    // The scroll goes by the row's position in the list and not by its place, which the server may
    // have numbered differently. A player who is not in the list gets no scroll.
    const auto own = std::ranges::find(*players_, player().id, &RankData::id);
    if (own != players_->end())
        playersList_->after(
            500ms, [this, row = static_cast<int>(own - players_->begin())] { playersList_->scrollToIndex(row, 0.5s); });
}

void RankingPopup::showClans() {
    // The rows are given once, so that the list keeps its place between visits.
    if (!clansList_->items())
        clansList_->setItems(*clans_);
    show(clansList_);
    taps_ = clansList_->on(Event::CHANGE, this, [this] {
        if (const auto clan = takeSelection<LobbyData>(*clansList_))
            navigator().addPopup(make<LobbyDetailsPopup>(*clan, true));
    });
}

void RankingPopup::show(const Ref<List>& list) {
    // The old listener goes first, so that a tap on the list being removed opens nothing. The
    // removed list is not disposed, for it is needed again when its tab is chosen.
    taps_.cancel();
    if (shown_ && shown_ != list)
        shown_->removeFromParent();
    shown_ = list;
    if (list->parent() != panel_.get())
        panel_->addChild(list);
    // Quick changes of tab would otherwise leave two fades working on the same alpha.
    list->stopTweens();
    tween(*list, 0.3s).delay(0.1s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void RankingPopup::onDispose() {
    // The list that is not shown is no child of the popup's.
    for (const Ref<List>& list : {playersList_, clansList_})
        if (list)
            list->dispose();
    SimpleHeaderPopup::onDispose();
}

} // namespace client
