// How the renderer keeps a run of quads in a layer: it draws them into the layer's texture once, and reads it back to
// find where it is solid and where it holds nothing. Copying a whole layer is in LayerCopy.cpp.

#include "platform/display/Layer.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

/// What a square of a layer's pixels holds.
enum class Cover : std::uint8_t { Nothing, Solid, SeeThrough };

/// The squares in which a layer is looked at: as a software renderer draws in squares of 4 and tiles of 64, an edge
/// of 16 keeps the rectangles few without putting much in vain.
constexpr int SQUARE = 16;

/// Answers what the square holds whose top left pixel is at `x` and `y` (from the top) of pixels read from the bottom.
Cover coverOf(const std::vector<std::uint8_t>& pixels, int width, int height, int x, int y) {
    bool solid = true;
    bool nothing = true;
    for (int row = y; row < std::min(y + SQUARE, height); ++row) {
        const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(height - 1 - row) * width + x) * 4];
        for (int column = x; column < std::min(x + SQUARE, width); ++column, pixel += 4) {
            // An added light leaves the alpha at 0.
            solid = solid && pixel[3] == 255;
            nothing = nothing && (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
        }
    }
    return solid ? Cover::Solid : nothing ? Cover::Nothing : Cover::SeeThrough;
}

/// Joins the squares of each kind into few rectangles: runs along each row, and runs of the same ends down the rows.
void findRectangles(const std::vector<std::uint8_t>& pixels, int width, int height, std::vector<Rect>& solid,
                    std::vector<Rect>& seeThrough) {
    struct Run {
        int left;
        int right;
        Cover cover;
        Rect rect;
    };
    const auto finish = [&](const Run& run) { (run.cover == Cover::Solid ? solid : seeThrough).push_back(run.rect); };
    std::vector<Run> open;
    std::vector<Run> row;
    for (int y = 0; y < height; y += SQUARE) {
        const int rowHeight = std::min(SQUARE, height - y);
        row.clear();
        for (int x = 0; x < width; x += SQUARE) {
            const Cover cover = coverOf(pixels, width, height, x, y);
            if (cover == Cover::Nothing)
                continue;
            if (!row.empty() && row.back().right == x && row.back().cover == cover)
                row.back().right = std::min(x + SQUARE, width);
            else
                row.push_back({x, std::min(x + SQUARE, width), cover, {}});
        }
        std::vector<Run> next;
        auto above = open.begin();
        for (Run& run : row) {
            while (above != open.end() && above->left < run.left)
                finish(*above++);
            if (above != open.end() && above->left == run.left && above->right == run.right &&
                above->cover == run.cover) {
                run.rect = above->rect;
                run.rect.height += rowHeight;
                ++above;
            } else {
                run.rect = Rect(run.left, y, run.right - run.left, rowHeight);
            }
            next.push_back(run);
        }
        for (; above != open.end(); ++above)
            finish(*above);
        open = std::move(next);
    }
    for (const Run& run : open)
        finish(run);
}

} // namespace

void Layer::keep(const DrawList& list, std::array<float, 4> background, const DrawQuads& drawQuads) {
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (width != list.width || height != list.height) {
        glDeleteFramebuffers(1, &frame);
        glDeleteTextures(1, &texture);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, list.width, list.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &frame);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        width = list.width;
        height = list.height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background[0], background[1], background[2], background[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, list.width, list.height);
    drawQuads(first, end);

    // Reading it back waits for it, once, and tells where it hides what lies beneath and where it holds nothing.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(list.width) * list.height * 4);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    solid.clear();
    seeThrough.clear();
    findRectangles(pixels, list.width, list.height, solid, seeThrough);
}

} // namespace platform
