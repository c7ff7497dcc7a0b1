/*
 * Numbers the chat messages and the replies, and sorts messages into families by blocks of ten. A
 * family test accepts its whole block, including numbers that have no constant yet, so a new kind
 * must take a number inside the block of its family.
 */
#pragma once

/// The kinds of chat messages, and the reply codes of commands and rules.
namespace core::MessageTypes {

inline constexpr int M0_TEXT = 0;
inline constexpr int M10_COMMENT_JOINT = 10;
inline constexpr int M11_COMMENT_LEAVE = 11;
inline constexpr int M12_COMMENT_KICK = 12;
inline constexpr int M13_COMMENT_PROMOTE = 13;
inline constexpr int M14_COMMENT_DEMOTE = 14;
inline constexpr int M15_COMMENT_EDIT = 15;
inline constexpr int M16_COMMENT_JOIN_ACCEPT = 16;
inline constexpr int M17_COMMENT_JOIN_REJECT = 17;
inline constexpr int M18_COMMENT_BAN = 18;
inline constexpr int M20_DONATE = 20;
inline constexpr int M30_FRIENDLY_BATTLE = 30;
inline constexpr int M31_FRIENDLY_BATTLE = 31;
inline constexpr int M32_FRIENDLY_BATTLE = 32;
inline constexpr int M41_CONFIRM_JOIN = 41;
inline constexpr int M42_CONFIRM_INVITATION = 42;
inline constexpr int M50_URL = 50;
inline constexpr int M51_EMOTE = 51;

// Success is 0, so a reply has to be compared with these constants and not tested as true or
// false. The same 0 is also `M0_TEXT`: a bare number does not tell which of the two sets it
// belongs to.
inline constexpr int RESPONSE_SENT = 1;
inline constexpr int RESPONSE_SUCCEED = 0;
inline constexpr int RESPONSE_NOT_ALLOWED = -1;
inline constexpr int JOIN_LOBBY_MULTI_LOBBY_ILLEGAL = -2;
inline constexpr int RESPONSE_ALREADY_SENT = -3;
inline constexpr int RESPONSE_NOT_FOUND = -4;
inline constexpr int RESPONSE_UNKNOWN_ERROR = -5;
inline constexpr int RESPONSE_NOT_ENOUGH_REQS = -6;
inline constexpr int RESPONSE_MUST_WAIT = -7;

constexpr bool isComment(int code) {
    return code >= 10 && code < 20;
}

constexpr bool isDonate(int code) {
    return code >= 20 && code < 30;
}

constexpr bool isBattle(int code) {
    return code >= 30 && code < 40;
}

constexpr bool isConfirm(int code) {
    return code >= 40 && code < 50;
}

constexpr bool isEmote(int code) {
    // Compares a single code because `M50_URL` shares the block of 50.
    return code == M51_EMOTE;
}

} // namespace core::MessageTypes
