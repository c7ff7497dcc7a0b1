#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Plain UTF-8 text with stretches of other colours.
struct StyledText {
    /// A range of bytes of `text`. Where two overlap, the later one holds.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        Color color = 0;
    };

    std::string text;
    std::vector<Span> spans;
};

/// Reads `<br>`, `<font color="#RRGGBB">`, `</font>`, `&lt;`, `&gt;` and `&amp;`. Anything else stays as it is written.
StyledText parseMarkup(std::string_view markup);

/// The text with U+FFFD in place of what cannot be shaped: bytes that are not UTF-8, and zero bytes.
std::string shapeable(std::string_view text);

} // namespace platform
