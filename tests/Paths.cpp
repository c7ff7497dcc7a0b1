/*
 * Both folders derive from `QORIN_SOURCE_DIR`, which must be defined when this is compiled.
 */
#include "Paths.h"

namespace tests {

std::filesystem::path sourceDir() {
    return QORIN_SOURCE_DIR;
}

std::filesystem::path assetsDir() {
    return sourceDir() / "build" / "assets";
}

} // namespace tests
