#pragma once

#include "Paths.h"
#include "platform/text/Fonts.h"

namespace tests {

/// Loads the app's fonts; the Latin face is the family "Sans".
inline void addTestFonts() {
    const auto folder = assetsDir() / "app/fonts";
    platform::Fonts::add("Sans", folder / "Dosis-ExtraBold.otf");
    platform::Fonts::addFallback(folder / "NotoSansArabic-Bold.ttf");
    platform::Fonts::addFallback(folder / "NotoColorEmoji.ttf");
}

} // namespace tests
