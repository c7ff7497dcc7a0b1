/*
 * Keeps a map of texts in memory, loaded from a JSON file on construction and written back by
 * `flush`. A protected store takes the same path with `seal` and `unseal` between the JSON and the
 * file, under the key from `installationKey`.
 */
#include "platform/runtime/KeyValueStore.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Installation.h"

#include <nlohmann/json.hpp>

namespace platform {

KeyValueStore KeyValueStore::open(const std::filesystem::path& storage, std::string_view name) {
    return {storage, name, false};
}

KeyValueStore KeyValueStore::openProtected(const std::filesystem::path& storage, std::string_view name) {
    return {storage, name, true};
}

KeyValueStore::KeyValueStore(const std::filesystem::path& storage, std::string_view name, bool isProtected)
    : storage_(storage), file_(storage / "stores" / (base::percentEncode(name) + (isProtected ? ".sealed" : ".json"))),
      isProtected_(isProtected) {
    if (!fileExists(file_))
        return;
    try {
        // An unreadable file or a failed `unseal` becomes an empty text, which is no valid JSON,
        // so it ends in the same handler as damaged content.
        nlohmann::json::parse(read().value_or("")).get_to(values_);
    } catch (const nlohmann::json::exception&) {
        base::trace("{} is damaged", file_.string());
    }
}

std::optional<std::string> KeyValueStore::read() const {
    const auto bytes = readFile(file_);
    if (!bytes || !isProtected_)
        return bytes;
    // This makes a new key if the old one is lost; a record sealed under the old one then fails to
    // open.
    const auto key = installationKey(storage_);
    return key ? unseal(*key, *bytes) : std::nullopt;
}

std::optional<std::string> KeyValueStore::getText(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> KeyValueStore::getInt(const std::string& key) const {
    return base::parseInt(getText(key).value_or(""));
}

bool KeyValueStore::flush() const {
    // Bytes that are not valid UTF-8 are written as replacement characters; by default `dump`
    // would throw on them.
    const std::string text = nlohmann::json(values_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!isProtected_)
        return writeFile(file_, text, {.precious = true});
    const auto key = installationKey(storage_);
    // Without a key nothing is written, rather than the plain text.
    return key && writeFile(file_, seal(*key, text), {.precious = true});
}

// Reaches the disk at once, whereas `set` and `remove` wait for `flush`.
void KeyValueStore::clear() {
    values_.clear();
    removeFile(file_);
}

} // namespace platform
