/*
 * Fills a row either with a buddy's lamp, place, name, points and league or with an invitation.
 * initialize() builds both looks once, and commitData() shows one of them and hides the other by
 * the item's kind. A tap is passed on to the owning list, so a listener there need not know the
 * single rows.
 */
#include "client/controls/items/social/BuddyItemRenderer.h"

#include "client/controls/buttons/LeagueButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/BuddyData.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "platform/toolkit/ImageSkin.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

Texture lampOf(BuddyData::State state) {
    // Away and Occupied have a lamp of their own; any other state gets the plain button's skin.
    if (state == BuddyData::State::Away)
        return MainTheme::buttonDisabledSkinTexture();
    return state == BuddyData::State::Occupied ? MainTheme::buttonDangerUpSkinTexture()
                                               : MainTheme::buttonUpSkinTexture();
}

} // namespace

void BuddyItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));

    buddyDisplay_ = add<LayoutGroup>(Anchor{.top = 0, .bottom = 6, .left = 28, .right = 20});
    statusDisplay_ = buddyDisplay_->add<ImageLoader>({.maintainAspectRatio = false},
                                                     Anchor{.start = 0, .centerY = 0, .width = 50, .height = 50});
    // The name ends 280 before the group's end, which leaves room for the points and the league
    // icon; a longer one is cut.
    nameDisplay_ = buddyDisplay_->add<ShadowLabel>({.truncate = true}, Anchor{.start = 74, .end = 280, .centerY = 0});
    pointDisplay_ = buddyDisplay_->add<ShadowLabel>({}, Anchor{.end = 104, .centerY = 0});
    leagueDisplay_ = buddyDisplay_->add<ImageLoader>({}, Anchor{.end = 0, .centerY = 0, .width = 88, .height = 88});
    inviteDisplay_ = add<ShadowLabel>({.text = loc("invite_friend")}, Anchor::center(0, -4));

    on(Event::TRIGGERED, this, [this] { owner()->dispatch(FOCUS_IN, this); });
}

void BuddyItemRenderer::commitData() {
    const BuddyData& buddy = item<BuddyData>();
    // Height, skin and visibility are set for either kind, so a row that is given another item
    // keeps nothing of the one before.
    const bool invites = buddy.kind == BuddyData::Kind::Invite;
    setName(invites ? "invite" : fmt::format("buddy-{}", buddy.id));
    setHeight(invites ? 160 : 120);
    // Any kind but Buddy has the selected skin, so the player's own row and the invitation share
    // it.
    skin_->setDefaultTexture(buddy.kind == BuddyData::Kind::Buddy ? MainTheme::itemRendererUpSkinTexture()
                                                                  : MainTheme::itemRendererSelectedSkinTexture());
    inviteDisplay_->setVisible(invites);
    buddyDisplay_->setVisible(!invites);

    statusDisplay_->setSource(lampOf(buddy.state));
    // Positions and points keep plain digits in every locale.
    nameDisplay_->setText(fmt::format("{}.  {}", index() + 1, buddy.nickName));
    // The player's own row stands out by a larger name.
    nameDisplay_->setFontSize(buddy.kind == BuddyData::Kind::Me ? MainTheme::largeFontSize : MainTheme::gameFontSize);
    // Zero points leave the label empty, while the league is still looked up for 0.
    pointDisplay_->setText(buddy.point == 0 ? "" : std::to_string(buddy.point));
    leagueDisplay_->setSource(LeagueButton::iconOf(game().leagueOf(buddy.point)));
}

} // namespace client
