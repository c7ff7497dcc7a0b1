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

std::vector<RankData> rankingOf(const ServerArray& records) {
    std::vector<RankData> rows;
    for (const ServerObject& record : records.objects()) {
        const int given = record.getInt("s");
        const int place = given != 0 ? given : static_cast<int>(rows.size());
        rows.push_back({record.getInt("i"), record.findText("n"), record.getInt("p"), place + 1});
    }
    return rows;
}

/// Calls back for each tap, also for a second one on the same row.
template <class Item>
void onRowTap(List& list, std::function<void(const Item&)> open) {
    list.on(Event::CHANGE, &list, [&list, open] {
        if (const auto item = takeSelection<Item>(list))
            open(*item);
    });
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
    if (!players_ || transitionState() != TransitionData::STATE_IN_COMPLETED)
        return;
    if (!panel_)
        addTabs();
    if (rankType_ == PLAYERS)
        showPlayers();
    else if (clans_)
        showClans();
    else
        requestClans();
}

void RankingPopup::addTabs() {
    constexpr double top = 136;
    constexpr double height = 96;
    TabsHeader* tabs = add<TabsHeader>(Anchor{.top = top, .centerX = 0, .height = height}).get();
    tabs->setItems(std::vector<Tab>{{.label = loc("ranking_tab_0")}, {.label = loc("ranking_tab_1")}});
    tabs->setSelectedIndex(PLAYERS);
    tabs->on(Event::CHANGE, this, [this, tabs] {
        rankType_ = tabs->selectedIndex() == CLANS ? CLANS : PLAYERS;
        showElements();
    });

    panel_ = add<LayoutGroup>(Anchor{.top = top + height - 2, .bottom = 36, .left = 24, .right = 24});
    panel_->setBackgroundSkin(
        makeSkin(MainTheme::popupInsideBackgroundSkinTexture(), MainTheme::POPUP_INSIDE_SCALE9_GRID));
    tween(*closeButton_, 0.2s).delay(0.2s).to(Prop::alpha, 1);
}

void RankingPopup::showPlayers() {
    replaceList();
    list_->setRenderer<RankItemRenderer>();
    list_->setItems(*players_);
    onRowTap<RankData>(*list_, [](const RankData& row) {
        navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = row.id, .name = row.name.value_or("")}));
    });

    const auto own = std::ranges::find(*players_, player().id, &RankData::id);
    if (own != players_->end())
        list_->after(500ms,
                     [this, row = static_cast<int>(own - players_->begin())] { list_->scrollToIndex(row, 0.5s); });
}

void RankingPopup::showClans() {
    replaceList();
    list_->setRenderer<LobbyItemRenderer>();
    list_->setItems(*clans_);
    onRowTap<LobbyData>(*list_,
                        [](const LobbyData& clan) { navigator().addPopup(make<LobbyDetailsPopup>(clan, true)); });
}

void RankingPopup::replaceList() {
    panel_->disposeChildren();
    list_ = panel_->add<FastList>(Anchor::fill(12));
    list_->setLayout<VerticalLayout>({.gap = 10, .hAlign = HAlign::Justify});
    tween(*list_, 0.3s).delay(0.1s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

} // namespace client
