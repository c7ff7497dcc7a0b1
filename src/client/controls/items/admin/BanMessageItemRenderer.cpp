#include "client/controls/items/admin/BanMessageItemRenderer.h"

#include "base/Scheduler.h"
#include "client/Run.h"
#include "client/controls/texts/LTRLable.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/AdminRecords.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {
namespace {

/// The device's time when the run made its first ban row: a ban counts as lasting against this time alone.
std::int64_t referenceMillis() {
    static ClassWide<std::optional<std::int64_t>> reference;
    if (!*reference)
        *reference = base::Scheduler::current().clock().unixMillis();
    return **reference;
}

} // namespace

void BanMessageItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    referenceMillis();
    setHeight(340);
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));
    // Small enough for the whole line of a long name and late dates to keep to the row.
    summaryDisplay_ = add<LTRLable>({.align = TextAlign::Left, .fontSize = 0.6}, Anchor{.top = 18, .left = 24});
    // Shadowed, since a light cyan alone would not read on the light row skins.
    messageDisplay_ = add<ShadowLabel>({.color = 0xAADDDD, .align = TextAlign::Justify, .wordWrap = true},
                                       Anchor{.top = 72, .bottom = 18, .left = 24, .right = 24});
}

void BanMessageItemRenderer::commitData() {
    const BanRecord& ban = item<BanRecord>();
    skin_->setDefaultTexture(ban.expireAt > referenceMillis() ? MainTheme::itemRendererDangerSkinTexture()
                                                              : MainTheme::itemRendererUpSkinTexture());
    summaryDisplay_->setText(fmt::format("{}  =>    exp:{}   time:{}   mode:{}   count:{}", ban.name,
                                         StrUtils::getDateString(ban.expireAt / 1000),
                                         StrUtils::getDateString(ban.bannedAt / 1000), ban.mode, ban.count));
    messageDisplay_->setText(ban.message);
}

} // namespace client
