#pragma once

#include "base/Trace.h"

namespace core {

/// A format text that knows where it was written.
struct LocatedFormat {
    LocatedFormat(const char* text, const char* file = __builtin_FILE(), const char* method = __builtin_FUNCTION(),
                  int line = __builtin_LINE())
        : text(text), file(file), method(method), line(line) {}

    std::string_view text, file, method;
    int line;
};

/// Writes a line of the rules to the debug trace, as "Player|achieveReward:132 =>  message".
template <class... Args>
void trace(LocatedFormat format, const Args&... args) {
    const std::string_view file = format.file.substr(format.file.rfind('/') + 1);
    base::trace("{}|{}:{} =>  {}", file.substr(0, file.rfind('.')), format.method, format.line,
                fmt::vformat(format.text, fmt::make_format_args(args...)));
}

} // namespace core
