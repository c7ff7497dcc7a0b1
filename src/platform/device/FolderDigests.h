#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// Lists the MD5 digests of a folder's files, and reads a file again only after it has changed.
class FolderDigests {
public:
    /// "name:digest" for each file in and below the folder, joined by ",".
    std::string list(const std::filesystem::path& folder);

private:
    struct Known {
        std::filesystem::file_time_type writtenAt;
        std::uintmax_t size = 0;
        std::string digest;
    };

    const std::string& digestOf(const std::filesystem::directory_entry& file);

    std::map<std::filesystem::path, Known> known_;
};

} // namespace platform
