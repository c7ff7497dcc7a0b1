#include "server/store/Secrets.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace server {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr) != 1)
        throw std::runtime_error("Cannot compute a digest");
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

} // namespace

std::string randomCode(int length) {
    constexpr std::string_view ALPHABET = "abcdefghijkmnpqrstuvwxyz23456789";
    static_assert(256 % ALPHABET.size() == 0, "Every character must be equally likely");

    std::vector<unsigned char> bytes(length);
    if (RAND_bytes(bytes.data(), length) != 1)
        throw std::runtime_error("The system gives no random bytes");
    std::string code;
    for (const unsigned char byte : bytes)
        code += ALPHABET[byte % ALPHABET.size()];
    return code;
}

std::string digestOf(std::string_view secret) {
    return hexDigest(EVP_sha256(), secret);
}

std::string md5Of(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

} // namespace server
