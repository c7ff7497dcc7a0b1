#pragma once

#include "platform/runtime/Window.h"

namespace tests {

/// The process's one window, opened on first use. It is never closed: the graphics driver unloads itself then, and
/// a leak checker could no longer tell whose memory is left.
inline platform::Window& offscreenWindow() {
    static auto* const window = new platform::Window({.offscreen = true});
    return *window;
}

} // namespace tests
