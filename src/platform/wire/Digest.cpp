/*
 * Hashes bytes in one call to OpenSSL's `EVP_Digest` and writes the result as hexadecimal text;
 * the two public functions differ only in the algorithm they pass.
 */
#include "platform/wire/Digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace platform {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr) != 1)
        throw std::runtime_error("Cannot compute a digest");
    // Two digits for each byte, so 10 becomes `0a` and the length is fixed for an algorithm.
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

} // namespace

std::string md5(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string digestOf(std::string_view secret) {
    return hexDigest(EVP_sha256(), secret);
}

} // namespace platform
