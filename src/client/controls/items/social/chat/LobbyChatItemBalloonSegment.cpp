/*
 * Builds the balloon that chat parts put their content in. init() adds the skin first and the
 * inside over it; commitData() then moves both to the side that itsMe_ names and fills the
 * heading. Both anchors come from placement(), so the outline and the content stay in step.
 */
#include "client/controls/items/social/chat/LobbyChatItemBalloonSegment.h"

#include "client/controls/texts/RTLLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/ChatMessage.h"

namespace client {

namespace {

constexpr double NEAR_MARGIN = 12;
constexpr double FAR_MARGIN = 120;

} // namespace

void LobbyChatItemBalloonSegment::init() {
    LobbyChatItemSegment::init();
    skin_ = add<ImageLoader>(Texture{}, BALLOON_RECT);
    inside_ = add<LayoutGroup>();
    // The sender heads the balloon at its right end and the date at its left, whichever way the locale reads.
    dateDisplay_ = inside_->add<RTLLabel>({.align = TextAlign::Left, .fontSize = 0.65}, Anchor{.top = 22, .left = 0});
    senderDisplay_ = inside_->add<RTLLabel>({.align = TextAlign::Right, .fontSize = 0.73, .truncate = true},
                                            Anchor{.top = 16, .left = 220, .right = 0});
}

void LobbyChatItemBalloonSegment::commitData(const ChatMessage& message) {
    LobbyChatItemSegment::commitData(message);
    skin_->setSource(getTexture(itsMe_ ? "socials/balloon-me" : "socials/balloon-who"));
    Anchor outline = placement(0);
    // The skin is stretched to the bottom, while the inside has only a top and so takes its height
    // from its content.
    outline.bottom = 0;
    skin_->setAnchor(outline);
    inside_->setAnchor(placement(44));

    senderDisplay_->setText(message.sender);
    senderDisplay_->setColor(itsMe_ ? WHITE : 0x9FD8FF);
    dateDisplay_->setText(StrUtils::toElapsed(std::int64_t{timeManager().now()} - message.time));
    dateDisplay_->setColor(itsMe_ ? 0x1F4A0E : 0xC3CEF0);
}

Anchor LobbyChatItemBalloonSegment::placement(double inset) const {
    Anchor anchor{.top = 0};
    (itsMe_ ? anchor.right : anchor.left) = NEAR_MARGIN + inset;
    // With a width of 540 and an inset of 44, the player's own inside has right = 56 and width =
    // 452; without a width it has right = 56 and left = 164.
    if (balloonWidth_)
        anchor.width = *balloonWidth_ - 2 * inset;
    else
        (itsMe_ ? anchor.left : anchor.right) = FAR_MARGIN + inset;
    return anchor;
}

} // namespace client
