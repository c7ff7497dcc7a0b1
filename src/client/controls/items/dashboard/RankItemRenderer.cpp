/*
 * Shows one entry of a ranking with rank, league emblem, name and points. initialize builds the
 * parts once and commitData refills them. An entry without a name becomes an empty gap in the
 * list.
 */
#include "client/controls/items/dashboard/RankItemRenderer.h"

#include "client/controls/buttons/LeagueButton.h"
#include "client/models/vo/RankData.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"

namespace client {
namespace {

constexpr Anchor RANK_LAYOUT{.start = 20, .centerY = -3, .width = 90, .height = 70};
constexpr Anchor LEAGUE_BG_LAYOUT{.start = 124, .centerY = -3, .width = 80, .height = 88};
// Centred on the circle behind it: 134 + 60 / 2 and 124 + 80 / 2 are both 164.
constexpr Anchor LEAGUE_IC_LAYOUT{.start = 134, .centerY = -5, .width = 60, .height = 60};
constexpr Anchor NAME_LAYOUT{.start = 224, .end = 250, .centerY = -3};
constexpr Anchor POINT_BG_LAYOUT{.end = 20, .centerY = -3, .width = 210, .height = 70};

} // namespace

void RankItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    background_ = makeSkin(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID);
    setBackgroundSkin(background_);
    rankDisplay_ = add<RowBadge>({.color = WHITE}, RANK_LAYOUT);
    pointDisplay_ = add<RowBadge>({.color = RowBadge::GREY, .icon = "res-2"}, POINT_BG_LAYOUT);
    leagueCircle_ = add<ImageLoader>(LEAGUE_BG_LAYOUT);
    leagueIcon_ = add<ImageLoader>(LEAGUE_IC_LAYOUT);
    nameDisplay_ = add<ShadowLabel>({.truncate = true}, NAME_LAYOUT);
}

void RankItemRenderer::commitData() {
    const auto& row = item<RankData>();
    setName(fmt::format("rank-{}", row.id));
    // These three are set for both kinds of entry, because a row may have shown the other kind
    // before.
    setHeight(row.name ? 110 : 60);
    setAlpha(row.name ? 1 : 0);
    setTouchable(row.name.has_value());
    // The parts keep their old values here, which alpha 0 hides.
    if (!row.name)
        return;
    // The league is worked out from the points, as the entry is not asked for one.
    const int league = game().leagueOf(row.point);
    // The player's own row is tinted; the others are set back to white.
    background_->setColor(row.id == player().id ? 0xAAFFFF : WHITE);
    rankDisplay_->setValue(row.rank);
    leagueCircle_->setSource(LeagueButton::circleOf(league, "small"));
    leagueIcon_->setSource(LeagueButton::iconOf(league));
    nameDisplay_->setText(*row.name);
    pointDisplay_->setValue(row.point);
}

} // namespace client
