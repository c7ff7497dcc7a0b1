/*
 * Turns a clan's event into one small centred line of text. textOf() picks the sentence by the
 * message's kind and hands loc() the names to fill in; commitData() only shows the result.
 */
#include "client/controls/items/social/chat/LobbyChatItemCommentSegment.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/ChatMessage.h"
#include "core/constants/MessageTypes.h"

#include <fmt/format.h>

namespace client {

namespace {

std::string textOf(const ChatMessage& comment) {
    const std::string& sender = comment.sender;
    const std::string& other = comment.other;
    using namespace core::MessageTypes;
    // Both changes of role take the same three arguments, the last being the role's own name,
    // looked up first: role 2 gives "lobby_role_2".
    const auto changeOfRole = [&](std::string_view key) {
        return loc(key, {other, sender, loc(fmt::format("lobby_role_{}", comment.role))});
    };
    switch (comment.kind) {
    case M10_COMMENT_JOINT: return loc("lobby_comment_join", {sender});
    case M11_COMMENT_LEAVE: return loc("lobby_comment_leave", {sender});
    // Where two players are involved, the other comes before the sender; this order has to match
    // the places in the texts.
    case M12_COMMENT_KICK: return loc("lobby_comment_kick", {other, sender});
    case M13_COMMENT_PROMOTE: return changeOfRole("lobby_comment_promote");
    case M14_COMMENT_DEMOTE: return changeOfRole("lobby_comment_demote");
    case M15_COMMENT_EDIT: return loc("lobby_comment_edit", {sender});
    case M16_COMMENT_JOIN_ACCEPT: return loc("lobby_comment_jaccept", {other, sender});
    case M17_COMMENT_JOIN_REJECT: return loc("lobby_comment_jreject", {other, sender});
    case M18_COMMENT_BAN: return loc("lobby_comment_ban", {other, sender});
    // A kind without a sentence gives an empty line, and the row keeps its height of 50.
    default: return {};
    }
}

} // namespace

void LobbyChatItemCommentSegment::init() {
    LobbyChatItemSegment::init();
    setHeight(50);
    labelDisplay_ = add<ShadowLabel>({.align = TextAlign::Center, .fontSize = 0.6, .truncate = true},
                                     Anchor{.left = 24, .right = 24, .centerY = 0});
}

void LobbyChatItemCommentSegment::commitData(const ChatMessage& message) {
    LobbyChatItemSegment::commitData(message);
    labelDisplay_->setText(textOf(message));
}

} // namespace client
