/*
 * Reads and replaces whole files through the standard library and POSIX calls. A write goes to a
 * ".part" file in the same folder, which is then renamed over the target, so a reader finds either
 * the old content or the new. `copyFile` is a read followed by such a write.
 */
#include "platform/runtime/Files.h"

#include "base/Trace.h"

#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take fewer bytes than it was given: if 4 of 10 are taken, the next round
        // offers the other 6. An interrupted call returns -1, which counts as 0 here, so the same
        // bytes are tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

bool writeNew(const fs::path& file, std::string_view bytes, WriteOptions options) {
    const int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.precious ? 0600 : 0644);
    if (descriptor < 0)
        return false;
    // A precious file is flushed before the caller renames it, so the new name does not come to
    // stand for content that is still in memory.
    const bool written = writeAll(descriptor, bytes) && (!options.precious || ::fsync(descriptor) == 0);
    // `close` stands first so that it runs even when writing has failed.
    return ::close(descriptor) == 0 && written;
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // `read` fails if the file yields fewer bytes than its size promised. An empty file gives an
    // empty string, not none.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes, WriteOptions options) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // A fixed name, so that what a killed run left behind is cleared by the next write.
    const fs::path temporary = fs::path(file) += ".part";
    // `writeNew` refuses a name that exists, so a leftover must go first.
    removeFile(temporary);
    if (writeNew(temporary, bytes, options) && ::rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    base::trace("Cannot write {}: {}", file.string(), std::strerror(errno));
    removeFile(temporary);
    return false;
}

bool copyFile(const fs::path& from, const fs::path& to) {
    const auto bytes = readFile(from);
    if (!bytes)
        base::trace("Cannot read {}", from.string());
    return bytes && writeFile(to, *bytes);
}

bool fileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

void removeFile(const fs::path& file) {
    ::unlink(file.c_str());
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

} // namespace platform
