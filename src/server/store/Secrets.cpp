/*
 * Draws one random byte per character and throws if OpenSSL cannot supply them.
 */
#include "server/store/Secrets.h"

#include <stdexcept>
#include <vector>

#include <openssl/rand.h>

namespace server {

std::string randomCode(int length) {
    constexpr std::string_view ALPHABET = "abcdefghijkmnpqrstuvwxyz23456789";
    static_assert(256 % ALPHABET.size() == 0, "Every character must be equally likely");

    std::vector<unsigned char> bytes(length);
    if (RAND_bytes(bytes.data(), length) != 1)
        throw std::runtime_error("The system gives no random bytes");
    std::string code;
    // With 32 characters, each stands for eight byte values: "a" for 0, 32, 64 up to 224.
    for (const unsigned char byte : bytes)
        code += ALPHABET[byte % ALPHABET.size()];
    return code;
}

} // namespace server
