/*
 * Creates a folder with a unique name under the system's temporary directory and deletes it with
 * all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace tests {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "qorin-test-XXXXXX";
        // `mkdtemp` replaces the six X in place, so `name` holds the real path only after the
        // call.
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }
    ~TemporaryFolder() {
        // With an error code `remove_all` does not throw on a failed deletion; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace tests
