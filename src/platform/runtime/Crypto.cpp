/*
 * Seals a text under a secret into one string and opens it again, using OpenSSL's AES-256-GCM, and
 * makes random hexadecimal text. A sealed string is the nonce, the tag and then the body, so it is
 * 28 bytes longer than the text. `seal` draws a new nonce, encrypts, and then takes the tag;
 * `unseal` cuts at the same offsets, decrypts, and gives the text out once the tag has matched. A
 * failing library call throws, while a short string or a wrong tag yields none.
 */
#include "platform/runtime/Crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void require(int result) {
    if (result != 1)
        throw std::runtime_error("The system's cryptography failed");
}

// SHA-256 brings a secret of any length to the 32 bytes that AES-256 takes as its key.
std::string keyFrom(std::string_view secret) {
    std::string key(EVP_MD_get_size(EVP_sha256()), '\0');
    require(EVP_Digest(secret.data(), secret.size(), output(key), nullptr, EVP_sha256(), nullptr));
    return key;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(output(bytes), static_cast<int>(count)));
    return bytes;
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    // The byte must be unsigned: a signed one from 0x80 up would be formatted as a negative
    // number. The value 10 gives "0a", so two digits stand for each byte.
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

/// One message's way through the cipher.
class Cipher {
public:
    enum Direction { Decrypt, Encrypt };

    Cipher(std::string_view secret, std::string_view nonce, Direction direction) {
        const std::string key = keyFrom(secret);
        require(EVP_CipherInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, input(key), input(nonce), direction));
    }

    // GCM works as a stream: the result is as long as the input, and `finish` has no bytes left to
    // add.
    std::string transform(std::string_view bytes) {
        std::string result(bytes.size(), '\0');
        int length = 0;
        require(
            EVP_CipherUpdate(context_.get(), output(result), &length, input(bytes), static_cast<int>(bytes.size())));
        return result;
    }

    std::string makeTag() {
        std::string tag(TAG_BYTES, '\0');
        // The tag exists once the cipher is finished, so this must follow `transform` and precede
        // the request for the tag.
        require(finish());
        require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
        return tag;
    }

    bool matchesTag(std::string tag) {
        // When decrypting, the expected tag must be set before finishing, since finishing is what
        // compares it. A mismatch is an answer here, not an error, hence no `require` around
        // `finish`.
        require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()));
        return finish() == 1;
    }

private:
    int finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int length = 0;
        return EVP_CipherFinal_ex(context_.get(), rest, &length);
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

} // namespace

std::string randomHex(std::size_t count) {
    return toHex(randomBytes(count));
}

std::string seal(std::string_view secret, std::string_view plain) {
    const std::string nonce = randomBytes(NONCE_BYTES);
    Cipher cipher(secret, nonce, Cipher::Encrypt);
    const std::string body = cipher.transform(plain);
    return nonce + cipher.makeTag() + body;
}

std::optional<std::string> unseal(std::string_view secret, std::string_view sealed) {
    if (sealed.size() < NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    Cipher cipher(secret, sealed.substr(0, NONCE_BYTES), Cipher::Decrypt);
    std::string plain = cipher.transform(sealed.substr(NONCE_BYTES + TAG_BYTES));
    if (!cipher.matchesTag(std::string(sealed.substr(NONCE_BYTES, TAG_BYTES))))
        return std::nullopt;
    return plain;
}

} // namespace platform
