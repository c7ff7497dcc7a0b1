/*
 * Describes the content of a folder as one string of names and MD5 digests. `list` walks the tree
 * and asks `digestOf` for each regular file, which reads the file only if its write time or size
 * differs from what `known_` holds.
 */
#include "platform/device/FolderDigests.h"

#include "platform/runtime/Files.h"
#include "platform/wire/Digest.h"

namespace platform {
namespace fs = std::filesystem;

std::string FolderDigests::list(const fs::path& folder) {
    std::string pairs;
    // Only `error` ends the walk; a folder that cannot be opened gives an empty string. Failures
    // on a single file go to `ignored`.
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error))
        if (file->is_regular_file(ignored))
            pairs +=
                (pairs.empty() ? "" : ",") + file->path().lexically_relative(folder).string() + ":" + digestOf(*file);
    return pairs;
}

const std::string& FolderDigests::digestOf(const fs::directory_entry& file) {
    std::error_code ignored;
    const auto writtenAt = file.last_write_time(ignored);
    const auto size = file.file_size(ignored);
    Known& known = known_[file.path()];
    // An empty digest marks a file that is new or could not be read, so an unreadable one is tried
    // again at the next call.
    if (known.digest.empty() || known.writtenAt != writtenAt || known.size != size) {
        const auto bytes = readFile(file.path());
        known = {writtenAt, size, bytes ? md5(*bytes) : ""};
    }
    return known.digest;
}

} // namespace platform
