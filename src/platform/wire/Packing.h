#pragma once

#include "platform/wire/ServerObject.h"

#include <stdexcept>

namespace platform {

/// Bytes from outside that break the protocol. The message never quotes them.
class ProtocolError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline constexpr std::size_t MAX_DEPTH = 16;
inline constexpr std::size_t MAX_RECORD_KEYS = 4096;

/// The value as MessagePack.
std::string pack(const ServerValue& value);

/// The one MessagePack value that the bytes hold. Throws `ProtocolError` if it is cut short, followed by more, nested
/// too deep, or holds a type that no `ServerValue` has, a key that is no text or a text that is not UTF-8.
ServerValue unpack(std::string_view bytes);

} // namespace platform
