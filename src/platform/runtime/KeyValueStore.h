#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// A small named record in the storage folder. A record that is missing or damaged opens empty.
class KeyValueStore {
public:
    static KeyValueStore open(const std::filesystem::path& storage, std::string_view name);
    /// Another record than the plain one of the same name, encrypted under the installation's key.
    static KeyValueStore openProtected(const std::filesystem::path& storage, std::string_view name);

    std::optional<std::string> getText(const std::string& key) const;
    std::optional<int> getInt(const std::string& key) const;
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void set(const std::string& key, int value) { set(key, std::to_string(value)); }
    void remove(const std::string& key) { values_.erase(key); }

    /// Writes the record to disk; when that fails, the stored one stays as it was.
    [[nodiscard]] bool flush() const;
    /// Empties the record, on disk too.
    void clear();

private:
    KeyValueStore(const std::filesystem::path& storage, std::string_view name, bool isProtected);
    std::optional<std::string> read() const;

    std::filesystem::path storage_;
    std::filesystem::path file_;
    bool isProtected_;
    std::map<std::string, std::string> values_;
};

} // namespace platform
