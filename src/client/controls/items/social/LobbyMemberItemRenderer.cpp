/*
 * Lays out a clan member as a table row: place, league, name over role, activity and points. The
 * anchors are fixed in initialize(), and commitData() fills the parts from the item, with the
 * league worked out from the member's points. A tap leaves through the owning list as FOCUS_IN.
 */
#include "client/controls/items/social/LobbyMemberItemRenderer.h"

#include "client/controls/buttons/LeagueButton.h"
#include "client/models/vo/LobbyData.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "core/Player.h"
#include "platform/toolkit/ImageSkin.h"
#include "platform/toolkit/List.h"

#include <fmt/format.h>

namespace client {

namespace {

constexpr Anchor RANK_LAYOUT{.start = 18, .centerY = -3, .width = 76, .height = 68};
constexpr Anchor LEAGUE_BG_LAYOUT{.start = 106, .centerY = -3, .width = 80, .height = 88};
// Centred on the circle behind it: 118 + 56 / 2 and 106 + 80 / 2 are both 146.
constexpr Anchor LEAGUE_IC_LAYOUT{.start = 118, .centerY = -3, .width = 56, .height = 56};
// The end of 330 is where the activity column starts, 220 + 110, so a long name is cut before it.
constexpr Anchor NAME_LAYOUT{.start = 202, .end = 330, .centerY = -25};
constexpr Anchor ROLE_DISPLAY{.start = 204, .centerY = 28};
constexpr Anchor ACTIVITY_LAYOUT{.end = 220, .centerY = -3, .width = 110};
constexpr Anchor POINT_LAYOUT{.end = 18, .centerY = -3, .width = 190, .height = 68};

} // namespace

void LobbyMemberItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(110);
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));

    rankDisplay_ = add<RowBadge>({}, RANK_LAYOUT);
    leagueBackground_ = add<ImageLoader>({}, LEAGUE_BG_LAYOUT);
    leagueIcon_ = add<ImageLoader>({}, LEAGUE_IC_LAYOUT);
    nameDisplay_ = add<ShadowLabel>({.truncate = true}, NAME_LAYOUT);
    roleDisplay_ = add<RTLLabel>({.color = 0x33467E, .fontSize = 0.7}, ROLE_DISPLAY);
    activityDisplay_ = add<RTLLabel>({.color = 0x33467E, .align = TextAlign::Center}, ACTIVITY_LAYOUT);
    pointDisplay_ = add<RowBadge>({.color = RowBadge::GREY, .icon = "res-2"}, POINT_LAYOUT);

    on(Event::TRIGGERED, this, [this] { owner()->dispatch(FOCUS_IN, this); });
}

void LobbyMemberItemRenderer::commitData() {
    const LobbyMember& member = item<LobbyMember>();
    const int league = game().leagueOf(member.point);
    // White is set for the others as well, or a row that showed the player before would keep the
    // tint.
    skin_->setColor(member.id == player().id ? 0xAAFFFF : WHITE);
    rankDisplay_->setValue(index() + 1);
    leagueBackground_->setSource(LeagueButton::circleOf(league, "small"));
    leagueIcon_->setSource(LeagueButton::iconOf(league));
    nameDisplay_->setText(member.name);
    // The permission becomes part of the text's key, so 2 looks up "lobby_role_2".
    roleDisplay_->setText(loc(fmt::format("lobby_role_{}", member.permission)));
    activityDisplay_->setText(StrUtils::getNumber(member.activity));
    pointDisplay_->setValue(member.point);
}

} // namespace client
