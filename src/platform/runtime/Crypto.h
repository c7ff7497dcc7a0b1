#pragma once

#include <optional>
#include <string>

namespace platform {

/// `count` bytes of the system's randomness, as twice as many hexadecimal digits.
std::string randomHex(std::size_t count);

/// Encrypts and authenticates with AES-256-GCM under a key derived from `secret`, which must be random.
std::string seal(std::string_view secret, std::string_view plain);
/// None when the secret is another or the bytes were changed.
std::optional<std::string> unseal(std::string_view secret, std::string_view sealed);

} // namespace platform
