#include "platform/runtime/Folders.h"

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;

fs::path Folders::resolve(std::string_view address) const {
    constexpr std::string_view STORAGE = "app-storage:/";
    constexpr std::string_view APPLICATION = "app:/";
    if (address.starts_with(STORAGE))
        return storage / address.substr(STORAGE.size());
    if (address.starts_with(APPLICATION))
        return application / address.substr(APPLICATION.size());
    return address;
}

fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set");
}

fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace platform
