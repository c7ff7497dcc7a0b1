#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a source file; the bake fails with its text.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// Throws `SourceError` when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Makes the folders on the way. Other processes see the old file or the new one, never a part.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// The files in and below a folder, sorted, without hidden ones; none when the folder is absent.
/// `extension` includes its dot.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// The file's path below `folder`, with "/" and without its extension: "shop/plus".
std::string assetName(const std::filesystem::path& file, const std::filesystem::path& folder);

} // namespace bake
