#pragma once

#include "platform/display/DrawList.h"

#include <memory>

namespace platform {

/// Draws lists with OpenGL ES 3. A context must be current for as long as the renderer lives, and a page that it has
/// drawn cannot be drawn by another renderer.
class Renderer {
public:
    /// Compiles every shader now, so that none is compiled during play. Throws `std::runtime_error`.
    Renderer();
    ~Renderer();

    /// Draws into the middle of the window's surface, which is black around it.
    void draw(const DrawList& list, int surfaceWidth, int surfaceHeight);
    /// Draws into memory instead.
    Bitmap capture(const DrawList& list);
    /// Waits until all that was drawn has been rasterised.
    void finish();

private:
    class Device;
    std::unique_ptr<Device> device_;
};

} // namespace platform
