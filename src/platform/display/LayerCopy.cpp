// How the renderer puts a layer that holds the clear colour, which nothing is drawn before: it copies the whole of it
// in one blit instead of drawing its rectangles.

#include "platform/display/Layer.h"

namespace platform {

void Layer::copyWhole(const DrawList& list, int left, int bottom) const {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glScissor(left, bottom, list.width, list.height);
    glBlitFramebuffer(0, 0, list.width, list.height, left, bottom, left + list.width, bottom + list.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

} // namespace platform
