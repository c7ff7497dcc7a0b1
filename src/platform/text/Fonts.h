#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The fonts that text is drawn with. Only files given here count, never the system's, so text looks the same
/// everywhere. Adding a font twice is harmless. A file that is not a font throws `std::runtime_error` naming it.
class Fonts {
public:
    /// Makes the face in `file` available under the name `family`. One file may have several names.
    static void add(const std::string& family, const std::filesystem::path& file);

    /// Adds a face that every family turns to for the characters that it lacks, such as another script or emoji.
    static void addFallback(const std::filesystem::path& file);
};

} // namespace platform
