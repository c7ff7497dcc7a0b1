#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Whole-file operations. None of them throws; a failed write is traced with its reason.
namespace platform {

/// None when the file is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

struct WriteOptions {
    /// Only the user may read the file, and it has reached the disk when the call returns.
    bool precious = false;
};

/// Replaces the file, making its folder if need be. A failure, or a kill at any moment, leaves the old file whole.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes, WriteOptions options = {});
/// Replaces `to` as `writeFile` does.
bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
bool fileExists(const std::filesystem::path& file);
void removeFile(const std::filesystem::path& file);

/// The text without the UTF-8 byte-order mark that it may begin with.
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace platform
