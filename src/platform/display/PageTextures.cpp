// The textures that hold the pages in video memory, made when a page is first drawn and deleted in the frame after it
// has gone.

#include "platform/display/PageTextures.h"

#include <malloc.h>

namespace platform {
namespace {

/// Deeper levels would mix neighbours on an atlas page.
constexpr int LAST_MIPMAP = 2;

} // namespace

void PageTextures::deleteDropped() {
    if (!dropped_->empty()) {
        glDeleteTextures(static_cast<GLsizei>(dropped_->size()), dropped_->data());
        dropped_->clear();
        // Else the allocator would keep the freed pixels of the smaller pages for the next picture that it decodes.
        malloc_trim(0);
    }
}

bool PageTextures::bind(TexturePage& page) {
    bool changed = false;
    const bool wantsMipmaps = page.mipmaps == TexturePage::Mipmaps::Wanted && page.isFixed();
    if (!page.storage) {
        auto storage = std::make_unique<PageStorage>();
        storage->dropped = dropped_;
        glGenTextures(1, &storage->id);
        glBindTexture(GL_TEXTURE_2D, storage->id);
        // The driver goes by the filter in setting memory aside for mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wantsMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width(), page.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        page.storage = std::move(storage);
        changed = true;
    }
    auto& storage = static_cast<PageStorage&>(*page.storage);
    glBindTexture(GL_TEXTURE_2D, storage.id);
    for (const auto& [x, y, pixels] : page.takePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        changed = true;
    }

    if (wantsMipmaps && !storage.hasMipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_MIPMAP);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        storage.hasMipmaps = true;
        changed = true;
    }
    return changed;
}

} // namespace platform
