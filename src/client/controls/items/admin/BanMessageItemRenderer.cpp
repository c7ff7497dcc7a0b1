#include "client/controls/items/admin/BanMessageItemRenderer.h"

#include "client/controls/texts/LTRLable.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/AdminRecords.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

void BanMessageItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));
    summaryDisplay_ = add<LTRLable>({.align = TextAlign::Left, .fontSize = 0.52}, Anchor{.top = 18, .left = 24});
    messageDisplay_ =
        add<RTLLabel>({.color = MainTheme::DARK_TEXT_COLOR, .wordWrap = true, .fontSize = 0.75, .ownDirection = true},
                      Anchor{.top = 72, .left = 24, .width = stageWidth() - 96});
}

void BanMessageItemRenderer::commitData() {
    const BanRecord& ban = item<BanRecord>();
    const bool lasts = ban.expireAt / 1000 > timeManager().now();
    skin_->setDefaultTexture(lasts ? MainTheme::itemRendererDangerSkinTexture()
                                   : MainTheme::itemRendererUpSkinTexture());
    summaryDisplay_->setText(fmt::format("{}  =>    exp:{}   time:{}   mode:{}   count:{}", ban.name,
                                         StrUtils::getDateString(ban.expireAt / 1000),
                                         StrUtils::getDateString(ban.bannedAt / 1000), ban.mode, ban.count));
    messageDisplay_->setText(ban.message);
    setHeight(std::max(180.0, messageDisplay_->textSize().height + 100));
}

} // namespace client
