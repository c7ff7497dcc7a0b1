/*
 * Keeps random secrets as hexadecimal text in the storage folder, reading each back or making it
 * anew.
 */
#include "platform/runtime/Installation.h"

#include "platform/runtime/Crypto.h"
#include "platform/runtime/Files.h"

namespace platform {
namespace {

constexpr std::size_t ID_BYTES = 16;
constexpr std::size_t KEY_BYTES = 32;

std::optional<std::string> storedSecret(const std::filesystem::path& file, std::size_t bytes) {
    const auto stored = readFile(file);
    // 16 bytes are stored as 32 lower-case digits. A file of another length or with other
    // characters counts as missing and is overwritten, which gives the installation a new secret.
    if (stored && stored->size() == 2 * bytes && stored->find_first_not_of("0123456789abcdef") == std::string::npos)
        return stored;
    const std::string secret = randomHex(bytes);
    return writeFile(file, secret, {.precious = true}) ? std::optional(secret) : std::nullopt;
}

} // namespace

std::string installationId(const std::filesystem::path& storage) {
    return storedSecret(storage / "installation.id", ID_BYTES).value_or(randomHex(ID_BYTES));
}

std::optional<std::string> installationKey(const std::filesystem::path& storage) {
    return storedSecret(storage / "installation.key", KEY_BYTES);
}

} // namespace platform
