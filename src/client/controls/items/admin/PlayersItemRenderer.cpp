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

    const LTRLable::Options cell{.align = TextAlign::Center, .fontSize = 0.6};
    idDisplay_ = add<LTRLable>(cell, Anchor{.top = 10, .start = 24});
    nameDisplay_ = add<RTLLabel>({.color = MainTheme::STYLE_BLUE, .fontSize = 0.75, .truncate = true},
                                 Anchor{.bottom = 16, .start = 24, .end = 640});
    versionDisplay_ = add<LTRLable>(cell, Anchor{.end = 480, .centerY = -3, .width = 150});
    sessionsDisplay_ = add<LTRLable>(cell, Anchor{.end = 380, .centerY = -3, .width = 100});
    firstLoginDisplay_ = add<LTRLable>({.fontSize = 0.55}, Anchor{.top = 16, .end = 24});
    lastLoginDisplay_ = add<LTRLable>({.fontSize = 0.55}, Anchor{.bottom = 22, .end = 24});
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
