/*
 * Passes a link on to `launch` if it begins with a listed scheme and holds no control characters.
 */
#include "platform/runtime/Desktop.h"

#include "base/Text.h"
#include "base/Trace.h"

#include <algorithm>
#include <array>

namespace platform {

bool Desktop::openLink(const std::string& link) {
    static constexpr std::array<std::string_view, 5> SCHEMES{"http://", "https://", "mailto:", "bazaar://", "cando://"};
    const std::string lower = base::toLower(link);
    const bool known = std::ranges::any_of(SCHEMES, [&](auto scheme) { return lower.starts_with(scheme); });
    if (known && std::ranges::none_of(link, [](unsigned char c) { return c < ' '; }))
        return launch(link);
    base::trace("Refused to open a link that is no web, mail or store link");
    return false;
}

} // namespace platform
