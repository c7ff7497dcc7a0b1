#pragma once

#include <string>
#include <string_view>

namespace bake {

/// SHA-256 in hexadecimal digits.
std::string digestOf(std::string_view bytes);

/// A digest of the tool's sources in one folder of tools/bake, taken when the tool was built.
/// Throws for a folder that does not exist.
std::string codeDigest(const std::string& folder);

} // namespace bake
