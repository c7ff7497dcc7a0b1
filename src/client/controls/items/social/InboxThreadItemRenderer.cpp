/*
 * Shows a thread as a row of fixed height: the sender and the age on the upper line, a summary
 * below. The skin is chosen anew with each item, from the thread's status.
 */
#include "client/controls/items/social/InboxThreadItemRenderer.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/InboxThread.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {
namespace {

Texture skinOf(int status) {
    // Statuses 1 and 2 have skins of their own, and any other number falls to the selected skin.
    switch (status) {
    case 1: return MainTheme::itemRendererBulgyUpSkinTexture();
    case 2: return MainTheme::itemRendererBulgyDangerSkinTexture();
    default: return MainTheme::itemRendererBulgySelectedSkinTexture();
    }
}

} // namespace

void InboxThreadItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(160);
    setSkin(make<ImageSkin>(skinOf(0), MainTheme::ITEM_RENDERER_BULGY_SCALE9_GRID));
    // The end of 320 leaves room for the date on the same line.
    senderDisplay_ = add<ShadowLabel>({.fontSize = 0.8, .truncate = true}, Anchor{.top = 14, .start = 32, .end = 320});
    dateDisplay_ = add<RTLLabel>({.fontSize = 0.7}, Anchor{.top = 22, .end = 32});
    messageDisplay_ = add<RTLLabel>({.fontSize = 0.8, .truncate = true}, Anchor{.bottom = 28, .left = 32, .right = 32});
}

void InboxThreadItemRenderer::commitData() {
    const InboxThread& thread = item<InboxThread>();
    skin_->setDefaultTexture(skinOf(thread.status));
    senderDisplay_->setText(thread.owner);
    // The timestamp is divided by 1000 to bring it to the unit of now().
    dateDisplay_->setText(StrUtils::toElapsed(timeManager().now() - thread.timestamp / 1000));
    messageDisplay_->setText(thread.summary());
}

} // namespace client
