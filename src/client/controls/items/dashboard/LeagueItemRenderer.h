#pragma once

#include "client/controls/items/AbstractListItemRenderer.h"
#include "core/others/Arena.h"

namespace client {

/// One league of the trophy road, an `Arena`: its badge, its stretch of the track and its rewards. The rows near the
/// player's league are built first; the others wait for "open", which the player's row sends on the list.
class LeagueItemRenderer : public AbstractListItemRenderer {
public:
    static constexpr int HEIGHT = 1800;

    explicit LeagueItemRenderer(int playerLeague) : playerLeague_(playerLeague) {}

    /// How far below the row's top these points lie. The rewards are evenly spaced, whatever their points.
    static double markerHeight(const core::Arena& league, int points);

protected:
    void commitData() override;

private:
    const core::Arena& league() const { return item<core::Arena>(); }
    void list_scrollHandler();
    void createElements();
    void createTrack();
    void createMarker();
    void createBadge();
    /// The plate of the league's points, under its badge.
    void createFloor();
    void createRewardItem(const core::TrophyReward& reward, double y);
    void claim(const core::TrophyReward& reward);

    int playerLeague_;
    /// Built, or waiting for its time to build, since the list's "open".
    bool ready_ = false;
};

} // namespace client
