#pragma once

#include "client/controls/segments/Segment.h"

namespace client {

struct ChatMessage;

/// What a chat row shows for one kind of message. It is built for its first message and refilled with later ones.
class LobbyChatItemSegment : public Segment {
public:
    /// The nine-slice grid of all balloons.
    static constexpr Rect BALLOON_RECT{44, 68, 2, 2};

    /// An override calls this one first.
    virtual void commitData(const ChatMessage& message);
    virtual void rowTapped() {}

protected:
    /// Puts the plain balloon, which belongs to nobody, behind the part.
    void backgroundFactory();

    /// Whether the message is the player's own.
    bool itsMe_ = false;
};

} // namespace client
