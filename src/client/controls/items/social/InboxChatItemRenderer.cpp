/*
 * Lays out a message as a balloon on the writer's side of the row, with its text, its age and a
 * tick. initialize() only creates the parts; commitData() sets their anchors too, since the side
 * depends on who wrote the message. The row's height then follows from the wrapped text.
 */
#include "client/controls/items/social/InboxChatItemRenderer.h"

#include "client/controls/items/social/chat/LobbyChatItemBalloonTextSegment.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/InboxMessage.h"

namespace client {
namespace {

/// The balloon's distance from the edge that its tail points to, and from the other.
constexpr double NEAR = 16;
constexpr double FAR = 140;
/// From the balloon's sides to its content.
constexpr double INSET = 56;
constexpr int NUM_TICKS = 3;

} // namespace

void InboxChatItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    balloon_ = add<ImageLoader>({.scale9Grid = LobbyChatItemSegment::BALLOON_RECT});
    messageDisplay_ = add<Label>();
    dateDisplay_ = add<RTLLabel>({.fontSize = 0.71});
    dateDisplay_->setAlpha(0.85);
    statusDisplay_ = add<ImageLoader>({});
    statusDisplay_->setName("tick");
}

void InboxChatItemRenderer::commitData() {
    const InboxMessage& message = item<InboxMessage>();
    const bool itsMe = message.senderId == myId_;
    // The player's own balloon has left = 140 and right = 16, the other party's the reverse; the
    // text then starts at 196 or at 72.
    const double left = itsMe ? FAR : NEAR;
    const double right = itsMe ? NEAR : FAR;
    const TextFormat format = LobbyChatItemBalloonTextSegment::textFormat(itsMe);

    balloon_->setSource(getTexture(itsMe ? "socials/balloon-me" : "socials/balloon-who"));
    balloon_->setAnchor({.top = 0, .bottom = 0, .left = left, .right = right});

    messageDisplay_->setFormat(format);
    messageDisplay_->setText(message.text);
    messageDisplay_->setAnchor({.top = 20, .left = left + INSET, .width = stageWidth() - NEAR - FAR - 2 * INSET});
    // Measured only now, as the height depends on the format, the text and the width it wraps in;
    // of the 94 added, 20 lie above the text.
    setHeight(messageDisplay_->textSize().height + 94);

    dateDisplay_->setColor(format.color);
    dateDisplay_->setText(StrUtils::toElapsed(timeManager().now() - message.timestamp / 1000));
    dateDisplay_->setAnchor({.bottom = 22, .right = right + INSET});

    // A message without a status counts as -1 and shows no tick; 0 to 2 pick the texture by their
    // number.
    const int status = message.status.value_or(-1);
    statusDisplay_->setVisible(itsMe && status >= 0 && status < NUM_TICKS);
    statusDisplay_->setAnchor({.bottom = 18, .left = left + INSET, .height = 46});
    if (statusDisplay_->isVisible())
        statusDisplay_->setSource(getTexture(fmt::format("socials/check-blue-{}", status)));
}

} // namespace client
