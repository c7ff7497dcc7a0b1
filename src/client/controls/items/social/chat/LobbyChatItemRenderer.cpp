/*
 * Picks the segment that suits a row's message, keeps it for reuse and passes taps and answers on
 * to the list. Each commit detaches the old segment, reduces the message kind to a type, and takes
 * the segment of that type from `segments_` or makes it. `segment_` is the one on show, and is
 * null for a kind without a segment.
 */
#include "client/controls/items/social/chat/LobbyChatItemRenderer.h"

#include "client/controls/items/social/chat/LobbyChatItemBalloonEmoteSegment.h"
#include "client/controls/items/social/chat/LobbyChatItemBalloonTextSegment.h"
#include "client/controls/items/social/chat/LobbyChatItemBattleSegment.h"
#include "client/controls/items/social/chat/LobbyChatItemCommentSegment.h"
#include "client/controls/items/social/chat/LobbyChatItemConfirmSegment.h"
#include "client/models/vo/ChatMessage.h"
#include "core/constants/MessageTypes.h"
#include "platform/toolkit/List.h"

namespace client {

void LobbyChatItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    on(Event::TRIGGERED, this, [this] {
        // The segment reacts first and the list hears of the tap afterwards, even from a row that
        // shows nothing.
        if (segment_)
            segment_->rowTapped();
        owner()->dispatch(FOCUS_IN, this);
    });
}

void LobbyChatItemRenderer::commitData() {
    using namespace core::MessageTypes;
    if (segment_)
        segment_->removeFromParent();
    // An emote would play on while it is put aside.
    if (const auto emote = segments_.extract(TYPE_EMOTE))
        emote.mapped()->dispose();

    const ChatMessage& message = item<ChatMessage>();
    // Several kinds can share a segment: one that passes `isComment` becomes 10. The rest serve as
    // the type themselves, so kind 30 gives the battle segment.
    const int type = isComment(message.kind) ? TYPE_COMMENT : isConfirm(message.kind) ? TYPE_CONFIRM : message.kind;
    segment_ = segments_.contains(type) ? segments_[type] : makeSegment(type);
    if (!segment_)
        return;
    segments_[type] = segment_;
    segment_->setAnchor({.top = 0, .left = 0, .right = 0});
    segment_->commitData(message);
    addChild(segment_);
}

Ref<LobbyChatItemSegment> LobbyChatItemRenderer::makeSegment(int type) {
    switch (type) {
    case TYPE_MESSAGE: return make<LobbyChatItemBalloonTextSegment>();
    case TYPE_COMMENT: return make<LobbyChatItemCommentSegment>();
    case TYPE_BATTLE: return make<LobbyChatItemBattleSegment>();
    case TYPE_EMOTE: return make<LobbyChatItemBalloonEmoteSegment>();
    case TYPE_CONFIRM: {
        const auto confirm = make<LobbyChatItemConfirmSegment>();
        confirm->on(Event::TRIGGERED, this, [this](const Event& event) {
            owner()->dispatch(ROOT_CREATED, Answer{this, event.data<int>()});
        });
        return confirm;
    }
    default: return nullptr;
    }
}

void LobbyChatItemRenderer::onDispose() {
    // Segments that were put aside have no parent, so the row's own children do not include them.
    for (const auto& [type, segment] : segments_)
        segment->dispose();
    AbstractTouchableListItemRenderer::onDispose();
}

} // namespace client
