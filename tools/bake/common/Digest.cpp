/*
 * Turns bytes into hexadecimal SHA-256 text and looks up the source digests that were compiled
 * into the tool.
 */
#include "common/Digest.h"

#include <openssl/sha.h>

#include <array>
#include <map>
#include <stdexcept>

namespace bake {

std::string digestOf(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());

    std::string text;
    for (const unsigned char byte : digest) {
        // The high half of the byte comes first, so 0x2f becomes "2f".
        text += {digits[byte / 16U], digits[byte % 16U]};
    }
    return text;
}

std::string codeDigest(const std::string& folder) {
    // Built on the first call; the language makes other threads that arrive meanwhile wait for it.
    static const std::map<std::string, std::string> digests{
#include "CodeDigests.inc"
    };
    const auto found = digests.find(folder);
    if (found == digests.end()) {
        throw std::invalid_argument("tools/bake has no folder " + folder);
    }
    return found->second;
}

} // namespace bake
