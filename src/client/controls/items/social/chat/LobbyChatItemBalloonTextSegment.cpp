#include "client/controls/items/social/chat/LobbyChatItemBalloonTextSegment.h"

#include "client/models/AppModel.h"
#include "client/models/vo/ChatMessage.h"
#include "client/themes/MainTheme.h"

namespace client {

TextFormat LobbyChatItemBalloonTextSegment::textFormat(bool itsMe) {
    const AppModel::Platform platform = appModel().platform;
    const bool onPhone = platform == AppModel::PLATFORM_ANDROID || platform == AppModel::PLATFORM_IOS;
    return {.fontFamily = MainTheme::PLAIN_FONT_NAME,
            .size = 44,
            .color = itsMe ? MainTheme::DARK_TEXT_COLOR : MainTheme::PRIMARY_TEXT_COLOR,
            .align = appModel().align,
            .direction = appModel().direction,
            .wordWrap = true,
            .leading = onPhone ? -12.0 : 0.0};
}

void LobbyChatItemBalloonTextSegment::init() {
    LobbyChatItemBalloonSegment::init();
    messageDisplay_ = inside_->add<Label>(Anchor{.top = HEADING_HEIGHT, .bottom = 15, .left = 0, .right = 0});
}

void LobbyChatItemBalloonTextSegment::commitData(const ChatMessage& message) {
    LobbyChatItemBalloonSegment::commitData(message);
    messageDisplay_->setFormat(textFormat(itsMe_));
    messageDisplay_->setText(message.text);
    // The label is stretched over the balloon, so it does not tell when it needs another height.
    inside_->invalidate();
}

} // namespace client
