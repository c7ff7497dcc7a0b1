/*
 * Keeps each entry as one file named by its digest, so a lookup is an existence test followed by a
 * read.
 */
#include "common/Cache.h"

#include "common/Files.h"

namespace bake {

std::optional<std::string> Cache::find(const std::string& digest) const {
    if (!std::filesystem::exists(folder_ / digest)) {
        return std::nullopt;
    }
    return readFile(folder_ / digest);
}

void Cache::store(const std::string& digest, std::string_view bytes) const {
    writeFile(folder_ / digest, bytes);
}

} // namespace bake
