/*
 * Lays a player hit out as a table row, with two stacked lines at each end and two cells between
 * them. initialize makes the labels and fixes the columns; commitData only replaces their texts,
 * so a row can be reused for another hit.
 */
#include "client/controls/items/admin/PlayersItemRenderer.h"

#include "client/controls/texts/LTRLable.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/models/vo/AdminRecords.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

void PlayersItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(120);
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));

    // Two lines at each side: at the game's size they would need 146 of the row's 120.
    constexpr double stacked = 0.75;
    idDisplay_ = add<LTRLable>({.fontSize = stacked}, Anchor{.top = 4, .start = 24});
    // Stops 700 from the end edge, 10 short of the version cell, which covers 480 to 690; a longer
    // name is truncated rather than run into it.
    nameDisplay_ = add<RTLLabel>({.color = MainTheme::STYLE_BLUE, .fontSize = stacked, .truncate = true},
                                 Anchor{.bottom = 4, .start = 24, .end = 700});
    const LTRLable::Options cell{.align = TextAlign::Center};
    versionDisplay_ = add<LTRLable>(cell, Anchor{.end = 480, .centerY = -3, .width = 210});
    // Covers 380 to 480, right up against the version cell, so widening this one means moving that
    // one too.
    sessionsDisplay_ = add<LTRLable>(cell, Anchor{.end = 380, .centerY = -3, .width = 100});
    firstLoginDisplay_ = add<LTRLable>({.fontSize = stacked}, Anchor{.top = 4, .end = 24});
    lastLoginDisplay_ = add<LTRLable>({.fontSize = stacked}, Anchor{.bottom = 4, .end = 24});
}

void PlayersItemRenderer::commitData() {
    const PlayerHit& hit = item<PlayerHit>();
    idDisplay_->setText(std::to_string(hit.id));
    nameDisplay_->setText(hit.name);
    versionDisplay_->setText(hit.appVersion);
    sessionsDisplay_->setText(hit.sessionsCount);
    firstLoginDisplay_->setText("F: " + hit.firstLogin);
    lastLoginDisplay_->setText("L: " + hit.lastLogin);
}

} // namespace client
