/*
 * Turns frames into bytes and back: a four-byte length, then a packed array of the kind and the
 * body. `FrameDecoder` gathers incoming bytes in one buffer, and `next` should be called until it
 * returns nothing, since one `feed` can complete several frames. Each payload it cuts out goes
 * through `decode`, which checks it against `FIELDS` before a `Frame` is made.
 */
#include "platform/wire/Frame.h"

#include "platform/wire/Packing.h"

#include <map>

#include <fmt/core.h>

namespace platform {
namespace {

using enum ServerValue::Type;

constexpr std::size_t LENGTH_BYTES = 4;

struct FieldRule {
    std::string_view key;
    ServerValue::Type type;
    // An optional field may be absent, but one that is present must still have the right type.
    bool optional = false;
};

// This is also the list of kinds that can be received, as `decode` refuses a number without an
// entry. Fields that are not listed pass unchecked.
const std::map<FrameKind, std::vector<FieldRule>> FIELDS = {
    {FrameKind::Heartbeat, {}},
    {FrameKind::Login, {{"user", Text}, {"password", Text}, {"zone", Text}, {"params", Object}}},
    {FrameKind::Logout, {}},
    {FrameKind::Request, {{"cmd", Text}, {"params", Object}, {"room", Integer, true}}},
    {FrameKind::LeaveRoom, {{"room", Integer}}},
    {FrameKind::LoginReply, {{"params", Object}}},
    {FrameKind::LoginError, {{"code", Integer}, {"params", Array}}},
    {FrameKind::LoggedOut, {}},
    {FrameKind::Response, {{"cmd", Text}, {"params", Object}, {"room", Integer, true}}},
    {FrameKind::RoomJoined,
     {{"room", Integer},
      {"name", Text},
      {"group", Text},
      {"maxUsers", Integer},
      {"users", Array},
      {"variables", Object}}},
    {FrameKind::RoomLeft, {{"room", Integer}}},
    {FrameKind::RoomChanged, {{"room", Integer}, {"maxUsers", Integer}, {"variables", Object}}},
    {FrameKind::UserEntered, {{"room", Integer}, {"user", Integer}}},
    {FrameKind::UserExited, {{"room", Integer}, {"user", Integer}}},
    {FrameKind::BuddyChanged, {{"id", Integer}, {"online", Bool}, {"variables", Object}}},
    {FrameKind::BuddyRemoved, {{"id", Integer}}},
};

Frame decode(std::string_view payload) {
    const ServerValue value = unpack(payload);
    const ServerArray& parts = value.asArray();
    if (parts.size() != 2 || parts.get(0).type() != Integer || parts.get(1).type() != Object)
        throw ProtocolError("a frame that is not a kind and a record");

    const auto rules = FIELDS.find(static_cast<FrameKind>(parts.getInt(0)));
    // Comparing with the full 64-bit number refuses one that only looks like a known kind once
    // narrowed: 4294967297 cut to 32 bits is 1.
    if (rules == FIELDS.end() || parts.getInt(0) != parts.get(0).asLong())
        throw ProtocolError("a frame of an unknown kind");

    const ServerObject& body = parts.getObject(1);
    for (const FieldRule& rule : rules->second)
        if (body.get(rule.key).type() != rule.type && (!rule.optional || body.containsKey(rule.key)))
            throw ProtocolError(fmt::format("a frame whose \"{}\" is missing or of the wrong type", rule.key));
    return {rules->first, body};
}

} // namespace

std::string Frame::encode() const {
    const std::string payload = pack(std::move(ServerArray().add(static_cast<int>(kind)).add(body)));
    std::string bytes;
    // Highest byte first: a payload of 300 bytes is preceded by 0, 0, 1, 44. The length does not
    // count its own four bytes.
    for (std::size_t i = LENGTH_BYTES; i-- > 0;)
        bytes.push_back(static_cast<char>(payload.size() >> 8 * i));
    return bytes + payload;
}

void FrameDecoder::feed(std::string_view bytes) {
    // Consumed bytes are dropped here, once per feed; doing so after each frame would shift the
    // rest of the buffer every time.
    buffer_.erase(0, position_);
    position_ = 0;
    buffer_.append(bytes);
}

std::optional<Frame> FrameDecoder::next() {
    const std::string_view rest = std::string_view(buffer_).substr(position_);
    if (rest.size() < LENGTH_BYTES)
        return std::nullopt;

    std::size_t length = 0;
    // Without the cast, a byte above 127 could be sign-extended and spoil the higher bits of the
    // length.
    for (const char byte : rest.substr(0, LENGTH_BYTES))
        length = length << 8 | static_cast<unsigned char>(byte);
    // Checked before the payload has arrived, so that an excessive length is refused at once and
    // not buffered for.
    if (length > maxFrameBytes_)
        throw ProtocolError("a frame that is too large");
    if (rest.size() - LENGTH_BYTES < length)
        return std::nullopt;

    // Only the position moves here. The buffer stays as it is, because `rest` still points into
    // it.
    position_ += LENGTH_BYTES + length;
    return decode(rest.substr(LENGTH_BYTES, length));
}

} // namespace platform
