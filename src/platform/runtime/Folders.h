#pragma once

#include <filesystem>

namespace platform {

/// The two folders of an app.
struct Folders {
    /// What was shipped; never written.
    std::filesystem::path application;
    /// What this installation keeps between runs.
    std::filesystem::path storage;

    /// The file behind an address: "app-storage:/" and "app:/" lead into the folders, all else is a path as it stands.
    std::filesystem::path resolve(std::string_view address) const;
};

/// The user's folders for the data and the settings of applications, as XDG names them. Throw when the user has no
/// home.
std::filesystem::path userDataFolder();
std::filesystem::path userConfigFolder();

} // namespace platform
