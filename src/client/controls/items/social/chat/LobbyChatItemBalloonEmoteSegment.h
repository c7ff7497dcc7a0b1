#pragma once

#include "client/controls/items/social/chat/LobbyChatItemBalloonSegment.h"

namespace platform {
class Armature;
class ArmatureEvent;
} // namespace platform

namespace client {

/// A narrow balloon in which an emote plays as it appears, and again at each tap.
class LobbyChatItemBalloonEmoteSegment : public LobbyChatItemBalloonSegment {
public:
    static constexpr int EMOTE_COUNT = 5;

    LobbyChatItemBalloonEmoteSegment();

    void init() override;
    void commitData(const ChatMessage& message) override;
    void rowTapped() override { play(); }

private:
    void play();
    void emote_frameEventHandler(const ArmatureEvent& event);

    Ref<Armature> emoteArmature_;
    int emote_ = 0;
};

} // namespace client
