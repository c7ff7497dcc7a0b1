#pragma once

#include "platform/display/Bitmap.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// One picture in video memory, of which textures are parts. Its pixels wait here until a renderer first needs them,
/// so pages can be made on any thread and without a window.
class TexturePage {
public:
    /// Pixels that the renderer has yet to copy to a place on the page.
    struct Patch {
        int x;
        int y;
        Bitmap pixels;
    };

    /// What a renderer keeps for the page; it goes with the page.
    struct Storage {
        virtual ~Storage() = default;
    };

    explicit TexturePage(Bitmap pixels);
    /// A page to be filled by `write`; what has not been written is undefined.
    TexturePage(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    /// Whether the page was made from a whole picture, which is not meant to change.
    bool isFixed() const { return fixed_; }
    /// Replaces a part of the page. Throws if it does not fit.
    void write(int x, int y, Bitmap pixels);
    /// Frees the memory of a page that will not be drawn for a while. When it is, `picture` is decoded on the spot.
    void setAside(std::filesystem::path picture);
    bool isSetAside() const { return !awaitedPicture_.empty(); }
    /// Whether a part of the page is in the last picture that a renderer drew; before the first, every page is.
    bool isShown() const { return shownIn_ == pictures; }

    /// For the renderer: a new picture begins, and the page is in it.
    static void beginPicture() { ++pictures; }
    void show() { shownIn_ = pictures; }

    /// For the renderer: the pixels written since it last asked, oldest first.
    std::vector<Patch> takePatches();
    std::unique_ptr<Storage> storage;
    /// Unless it is settled beforehand, a page gets them once a part of it is drawn so small that it would shimmer.
    enum class Mipmaps { NotYet, Wanted, Never };
    Mipmaps mipmaps = Mipmaps::NotYet;

private:
    static inline unsigned pictures = 0;

    int width_;
    int height_;
    bool fixed_ = false;
    std::vector<Patch> patches_;
    std::filesystem::path awaitedPicture_;
    unsigned shownIn_ = 0;
};

} // namespace platform
