/*
 * Lays out a clan as a row of a table: its place, emblem and name from the start, its members and
 * activity from the end. initialize() puts each part at a fixed anchor, and commitData() then
 * changes only what they show. The place is the row's index in the list, not a field of the clan.
 */
#include "client/controls/items/social/LobbyItemRenderer.h"

#include "client/controls/buttons/EmblemButton.h"
#include "client/models/vo/LobbyData.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

#include <fmt/format.h>

namespace client {

namespace {

constexpr Anchor RANK_LAYOUT{.start = 18, .centerY = -3, .width = 76, .height = 68};
constexpr Anchor EMBLEM_LAYOUT{.start = 108, .centerY = -3, .width = 80, .height = 84};
// The name takes what the fixed columns leave: the emblem ends at 108 + 80 = 188 from the start,
// and the members begin at 184 + 148 = 332 from the end.
constexpr Anchor NAME_LAYOUT{.start = 204, .end = 350, .centerY = -3};
constexpr Anchor MEMBER_LBL_LAYOUT{.end = 184, .centerY = -31, .width = 148};
constexpr Anchor MEMBER_BG_LAYOUT{.end = 184, .centerY = 15, .width = 148, .height = 52};
constexpr Anchor MEMBER_LAYOUT{.end = 184, .centerY = 15, .width = 148};
constexpr Anchor ACTIVITY_LAYOUT{.end = 18, .centerY = -3, .width = 150, .height = 52};

} // namespace

void LobbyItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(110);
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));

    rankDisplay_ = add<RowBadge>({}, RANK_LAYOUT);
    emblemDisplay_ = add<ImageLoader>({}, EMBLEM_LAYOUT);
    nameDisplay_ = add<ShadowLabel>({.truncate = true}, NAME_LAYOUT);
    add<RTLLabel>({.text = loc("lobby_population"), .color = 0, .align = TextAlign::Center, .fontSize = 0.68},
                  MEMBER_LBL_LAYOUT);
    add<ImageLoader>({.source = MainTheme::roundSmallInnerSkin(), .scale9Grid = MainTheme::ROUND_SMALL_SCALE9_GRID},
                     MEMBER_BG_LAYOUT);
    // Added after the plate, as it stands on the same spot and has to be drawn over it.
    membersDisplay_ = add<RTLLabel>({.color = 0, .align = TextAlign::Center}, MEMBER_LAYOUT);
    activityDisplay_ = add<RowBadge>({.color = RowBadge::GREY}, ACTIVITY_LAYOUT);
}

void LobbyItemRenderer::commitData() {
    const LobbyData& clan = item<LobbyData>();
    // index() counts from 0, so the first row shows 1.
    rankDisplay_->setValue(index() + 1);
    emblemDisplay_->setSource(EmblemButton::getTexture(clan.emblem));
    nameDisplay_->setText(clan.name);
    membersDisplay_->setText(StrUtils::getNumber(fmt::format("{}/{}", clan.numMembers, clan.maxMembers)));
    activityDisplay_->setValue(clan.activity);
}

} // namespace client
