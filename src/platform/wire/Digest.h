#pragma once

#include <string>
#include <string_view>

/// The digests that the client and the server must compute alike, in lower-case hexadecimal digits.
namespace platform {

/// Tells files apart; it keeps no secret.
std::string md5(std::string_view bytes);

/// SHA-256: the form in which a secret is stored or shown to others. Ours are long and random, so no slow hash is
/// needed.
std::string digestOf(std::string_view secret);

} // namespace platform
