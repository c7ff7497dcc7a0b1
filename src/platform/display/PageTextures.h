#pragma once

// Private to the renderer: the textures that hold the pages in video memory.

#include "platform/display/TexturePage.h"

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

namespace platform {

/// A page may die at any time, even after the context, so it only reports its texture for the next frame to delete.
struct PageStorage final : TexturePage::Storage {
    ~PageStorage() override { dropped->push_back(id); }

    GLuint id = 0;
    bool hasMipmaps = false;
    std::shared_ptr<std::vector<GLuint>> dropped;
};

/// Gives each page that is drawn a texture, copies to it what is written on the page, makes its mipmaps once they are
/// wanted, and deletes it once the page has gone.
class PageTextures {
public:
    /// Deletes the textures of the pages that have gone since the last frame.
    void deleteDropped();
    /// Binds the page's texture, brought up to date. Answers whether the page's pixels changed.
    bool bind(TexturePage& page);

private:
    std::shared_ptr<std::vector<GLuint>> dropped_ = std::make_shared<std::vector<GLuint>>();
};

} // namespace platform
