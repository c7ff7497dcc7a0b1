#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Results of earlier bakes, each under a digest of what it was made from or of what it holds.
/// Any number of threads and processes may share the folder, and it may be deleted between bakes.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> find(const std::string& digest) const;
    void store(const std::string& digest, std::string_view bytes) const;

private:
    std::filesystem::path folder_;
};

} // namespace bake
