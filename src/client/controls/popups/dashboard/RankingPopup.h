#pragma once

#include "client/controls/popups/SimpleHeaderPopup.h"
#include "client/models/vo/LobbyData.h"
#include "client/models/vo/RankData.h"
#include "platform/toolkit/List.h"

namespace client {

/// The best players and the best clans, on two tabs that are each fetched once. A row opens its profile or its clan.
class RankingPopup : public SimpleHeaderPopup {
protected:
    void initialize() override;
    void showElements() override;
    void onDispose() override;

private:
    enum RankType { PLAYERS, CLANS };

    void requestPlayers();
    void requestClans();
    /// The tabs and both lists, made once.
    void build();
    static Ref<List> makeList();
    void showPlayers();
    void showClans();
    /// Puts the list in the place of the one shown so far, which keeps its rows and its place, and stops listening to
    /// its taps.
    void show(const Ref<List>& list);

    RankType rankType_ = PLAYERS;
    /// Each is absent until its reply has come.
    std::optional<std::vector<RankData>> players_;
    std::optional<std::vector<LobbyData>> clans_;
    Handle clansRequest_;
    Ref<LayoutGroup> panel_;
    Ref<List> playersList_;
    Ref<List> clansList_;
    Ref<List> shown_;
    Handle taps_;
};

} // namespace client
