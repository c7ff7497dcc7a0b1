#include "client/controls/items/admin/SearchChatItemRenderer.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/AdminRecords.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/ImageSkin.h"

namespace client {

void SearchChatItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(220);
    setSkin(make<ImageSkin>(MainTheme::itemRendererUpSkinTexture(), MainTheme::ITEM_RENDERER_SCALE9_GRID));
    // The band above the message is 64 high, where a line at the game's size needs 73; and the name and the date line
    // share its width: the longest name beside the longest clan name's date line.
    senderDisplay_ = add<RTLLabel>({.color = MainTheme::STYLE_BLUE, .fontSize = 0.85}, Anchor{.top = 2, .start = 24});
    dateDisplay_ = add<RTLLabel>({.color = 0, .fontSize = 0.8}, Anchor{.top = 5, .end = 24});
    dateDisplay_->setAlpha(0.8);
    // Small enough for the longest message that the chat lets through to keep to the row.
    messageDisplay_ = add<RTLLabel>({.color = 0, .align = TextAlign::Justify, .wordWrap = true, .fontSize = 0.65},
                                    Anchor{.top = 64, .bottom = 0, .left = 24, .right = 24});
}

void SearchChatItemRenderer::commitData() {
    const ChatHit& hit = item<ChatHit>();
    senderDisplay_->setText(hit.sender);
    dateDisplay_->setText(StrUtils::toElapsed(std::int64_t{timeManager().now()} - hit.time) + "  -  " + hit.lobby);
    messageDisplay_->setText(hit.text);
}

} // namespace client
