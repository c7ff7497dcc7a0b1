/*
 * Notes for each message whether the player sent it, and builds the content on the first one, so
 * that an override can fill its children right afterwards.
 */
#include "client/controls/items/social/chat/LobbyChatItemSegment.h"

#include "client/models/vo/ChatMessage.h"
#include "core/Player.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void LobbyChatItemSegment::commitData(const ChatMessage& message) {
    itsMe_ = message.senderId == player().id;
    if (!initializeStarted)
        init();
}

void LobbyChatItemSegment::backgroundFactory() {
    add<ImageLoader>(getTexture("socials/balloon"), BALLOON_RECT,
                     Anchor{.top = 0, .bottom = 0, .left = 24, .right = 24});
}

} // namespace client
