#include "client/controls/items/social/chat/LobbyChatItemBalloonTextSegment.h"

#include "client/models/AppModel.h"
#include "client/models/vo/ChatMessage.h"
#include "client/themes/MainTheme.h"

namespace client {
namespace {

/// A phone's own face for text with emoji. The app carries no face by that name, so the text takes the app's own
/// face, and its emoji the colour face that every family falls back to.
constexpr const char* MESSAGE_FONT = "OpenEmoji";

} // namespace

TextFormat LobbyChatItemBalloonTextSegment::textFormat(bool itsMe) {
    const AppModel::Platform platform = appModel().platform;
    const bool onPhone = platform == AppModel::PLATFORM_ANDROID || platform == AppModel::PLATFORM_IOS;
    return {.fontFamily = MESSAGE_FONT,
            .size = MainTheme::gameFontSize,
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
