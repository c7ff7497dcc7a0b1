/*
 * Reads and writes whole files, lists folders and derives asset names. A write goes to a hidden
 * draft that is then renamed, and the listing skips names that begin with a dot, so a draft is not
 * mistaken for a source.
 */
#include "common/Files.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        throw SourceError(file, error.message());
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken makes the read fall short, which counts as a
    // failure.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw SourceError(file, "cannot be read");
    }
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // Made absolute because a bare file name has no parent path to create.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    // The draft sits beside its target because a rename cannot cross file systems; the random
    // number keeps concurrent writers of one file apart.
    const fs::path draft = folder / ("." + file.filename().string() + std::to_string(std::random_device{}()));

    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        const bool hidden = path.filename().string().starts_with('.');
        if (!hidden && entry.is_regular_file() && (extension.empty() || path.extension() == extension)) {
            files.push_back(path);
        }
    }
    // Directory iteration has no set order, and callers need the same list each time.
    std::ranges::sort(files);
    return files;
}

std::string assetName(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

} // namespace bake
