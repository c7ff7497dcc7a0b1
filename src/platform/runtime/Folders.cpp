/*
 * Finds the folders for user data and settings from the environment, and turns an app's addresses
 * into file paths.
 */
#include "platform/runtime/Folders.h"

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path userFolder(const std::string& variable, std::string_view belowHome) {
    // A relative path in the variable is ignored, as if it were unset, and the folder below HOME
    // is used.
    if (const char* folder = std::getenv(variable.c_str()); folder && *folder == '/')
        return folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / belowHome;
    throw std::runtime_error("Neither " + variable + " nor HOME is set");
}

} // namespace

fs::path Folders::resolve(std::string_view address) const {
    constexpr std::string_view STORAGE = "app-storage:/";
    constexpr std::string_view APPLICATION = "app:/";
    // The prefix is cut off with its slash, because joining an absolute path would discard the
    // folder: "app:/img/a.png" becomes "img/a.png" below `application`.
    if (address.starts_with(STORAGE))
        return storage / address.substr(STORAGE.size());
    if (address.starts_with(APPLICATION))
        return application / address.substr(APPLICATION.size());
    return address;
}

fs::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

fs::path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace platform
