#pragma once

#include <string>
#include <string_view>

namespace server {

/// A text from the system's random source, five bits to a character, of letters and digits that are hard to confuse.
std::string randomCode(int length);

/// SHA-256 in hexadecimal: the form in which secrets are stored. They are long and random, so no slow hash is needed.
std::string digestOf(std::string_view secret);

/// In hexadecimal; the client tells changed assets by it.
std::string md5Of(std::string_view bytes);

} // namespace server
