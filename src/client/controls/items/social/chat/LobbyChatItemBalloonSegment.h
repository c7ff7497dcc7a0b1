#pragma once

#include "client/controls/items/social/chat/LobbyChatItemSegment.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A speech balloon headed by its age and its sender: the player's own on the right, the others' on the left.
class LobbyChatItemBalloonSegment : public LobbyChatItemSegment {
public:
    void init() override;
    void commitData(const ChatMessage& message) override;

protected:
    /// Where what is said begins.
    static constexpr double HEADING_HEIGHT = 70;

    /// Without a width the balloon takes all of the row but a margin.
    explicit LobbyChatItemBalloonSegment(std::optional<double> balloonWidth = {}) : balloonWidth_(balloonWidth) {}

    /// The balloon's inside, which gives the part its height.
    Ref<LayoutGroup> inside_;

private:
    /// Towards the balloon's side of the row, `inset` within its outline.
    Anchor placement(double inset) const;

    std::optional<double> balloonWidth_;
    Ref<ImageLoader> skin_;
    Ref<Label> senderDisplay_;
    Ref<Label> dateDisplay_;
};

} // namespace client
