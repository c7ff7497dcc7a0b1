/*
 * Plays an emote's animation inside a chat balloon. commitData() keeps the message's emote and
 * play() starts it, so a tap can start the same one again. An animation is first played once, and
 * a "loops" event from it may then start it anew with another count.
 */
#include "client/controls/items/social/chat/LobbyChatItemBalloonEmoteSegment.h"

#include "client/controls/items/EmoteItemRenderer.h"
#include "client/models/vo/ChatMessage.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/ArmatureEvent.h"

namespace client {

LobbyChatItemBalloonEmoteSegment::LobbyChatItemBalloonEmoteSegment() : LobbyChatItemBalloonSegment(540) {}

void LobbyChatItemBalloonEmoteSegment::init() {
    LobbyChatItemBalloonSegment::init();
    setHeight(280);
    emoteArmature_ = EmoteItemRenderer::buildEmote();
    emoteArmature_->setName("emote");
    emoteArmature_->setScale(0.85);
    // The figure moves, so it hangs on a point rather than in the layout.
    inside_->add<Control>(Anchor{.top = HEADING_HEIGHT + 104, .centerX = 0})->addChild(emoteArmature_);
}

void LobbyChatItemBalloonEmoteSegment::commitData(const ChatMessage& message) {
    LobbyChatItemBalloonSegment::commitData(message);
    emote_ = message.emote;
    play();
}

void LobbyChatItemBalloonEmoteSegment::play() {
    // Only 0 to 4 are played; with any other number the figure is left as it is.
    if (emote_ < 0 || emote_ >= EMOTE_COUNT)
        return;
    // The listener goes with the first event, so the replay that the handler starts does not set
    // off another.
    emoteArmature_->once(ArmatureEvent::FRAME_EVENT, this, &LobbyChatItemBalloonEmoteSegment::emote_frameEventHandler);
    emoteArmature_->play(EmoteItemRenderer::animationOf(emote_), 1);
}

void LobbyChatItemBalloonEmoteSegment::emote_frameEventHandler(const ArmatureEvent& event) {
    // With ints of {3} the same animation is played with a count of 3; without ints nothing
    // happens.
    if (event.name == "loops" && !event.ints.empty())
        emoteArmature_->play(event.animation, event.ints.front());
}

} // namespace client
