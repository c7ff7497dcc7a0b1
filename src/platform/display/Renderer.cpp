// The renderer's device, which draws a list with OpenGL: its programs, its buffers of quads, and the frame, with the
// layers that it keeps (KeptLayers.cpp) put in their place and what they hide cut away (HiddenCut.cpp).

#include "platform/display/Renderer.h"

#include "platform/display/HiddenCut.h"
#include "platform/display/KeptLayers.h"
#include "platform/display/PageTextures.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <malloc.h>

namespace platform {
namespace {

constexpr const char* VERTEX_SHADER = R"(
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 pagePosition;
    layout(location = 2) in vec4 color;
    uniform vec2 size;
    out vec2 uv;
    flat out vec4 tint;
    void main() {
        gl_Position = vec4(position / size * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
        uv = pagePosition;
        tint = color;
    })";

// The bias keeps a mipmap from being used where it would have to be enlarged, which would blur the picture.
constexpr const char* FRAGMENT_SHADER = R"(
    precision highp float;
    uniform sampler2D page;
    in vec2 uv;
    flat in vec4 tint;
    out vec4 result;
    void main() {
        result = texture(page, uv, -0.7) * tint;
    #ifdef GREY
        result.rgb = vec3((result.r + result.g + result.b) / 3.0);
    #endif
    })";

struct Program {
    GLuint id;
    GLint size;
};

Program link(const char* defines) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, body] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const char* sources[] = {"#version 300 es\n", defines, body};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 3, sources, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver refuses the game's shaders");
    return {program, glGetUniformLocation(program, "size")};
}

/// A software driver allocates and frees memory for each frame. Left to itself, the allocator hands it back to the
/// system every time, and faulting it in again costs more than the frame's geometry. What it decodes and uploads is
/// larger: a block of a megabyte or more is mapped on its own, and so goes back to the system once it is freed.
void keepFrameMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, megabyte);
    mallopt(M_TRIM_THRESHOLD, 16 * megabyte);
}

} // namespace

class Renderer::Device {
public:
    Device();
    ~Device();
    /// Draws with the list's bottom left corner at a pixel of the bound frame buffer.
    void draw(const DrawList& list, int left, int bottom);

private:
    void prime(TexturePage& page);
    void reserveQuads(std::size_t count);
    /// Puts these rectangles of the layer, whose quads begin at the list's quad `first`, at the list's bottom left
    /// corner at a pixel.
    void put(const Layer& layer, std::size_t first, std::size_t count, const DrawList& list, int left, int bottom);
    /// Draws the quads from `first` to `end`, with the list's bottom left corner at a pixel of the bound frame buffer.
    void drawQuads(const DrawList& list, std::size_t first, std::size_t end, int left, int bottom);

    std::array<Program, 2> programs_{link(""), link("#define GREY\n")};
    /// For pages with mipmaps where none is needed: a software driver then skips choosing one for every pixel.
    GLuint levelZero_ = 0;
    std::size_t indexedQuads_ = 0;
    PageTextures pages_;
    /// This frame's, with the layers' quads.
    std::vector<DrawList::Vertex> vertices_;
    /// Where in `vertices_` the pieces of each of the list's quads begin, in quads, and where the last one ends; none
    /// while each quad is there whole at its own place.
    std::vector<std::size_t> starts_;
    KeptLayers layers_;
};

Renderer::Device::Device() {
    keepFrameMemory();
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    using Vertex = DrawList::Vertex;
    const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));

    glGenSamplers(1, &levelZero_);
    glSamplerParameteri(levelZero_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(levelZero_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(levelZero_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::Device::~Device() = default;

void Renderer::Device::draw(const DrawList& list, int left, int bottom) {
    pages_.deleteDropped();
    TexturePage::beginPicture();
    std::vector<const TexturePage*> changed;
    for (TexturePage* page : list.primed) {
        prime(*page);
        changed.push_back(page);
    }

    std::vector<QuadKey> keys;
    keys.reserve(list.vertices.size() / 4);
    for (const DrawList::Batch& batch : list.batches) {
        if (pages_.bind(*batch.page))
            changed.push_back(batch.page);
        batch.page->show();
        keys.insert(keys.end(), static_cast<std::size_t>(batch.quadCount),
                    {batch.page, batch.grey, batch.clip, batch.shrunk});
    }

    const std::size_t quads = keys.size();
    const auto channel = [&](int shift) { return static_cast<float>(list.background >> shift & 0xFF) / 255; };
    const std::array<float, 4> background{channel(16), channel(8), channel(0), 1};
    layers_.follow(list, std::move(keys), changed);

    // The layers' quads go after the list's own. Changing the buffer after a draw would wait for the draw, so it is
    // filled twice only when a layer is drawn, which must happen before its rectangles are known.
    using Vertex = DrawList::Vertex;
    const auto upload = [this] {
        reserveQuads(vertices_.size() / 4);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
    };
    vertices_.assign(list.vertices.begin(), list.vertices.end());
    starts_.clear();
    if (layers_.anyToDraw()) {
        upload();
        layers_.draw(list, background, [&](std::size_t first, std::size_t end) { drawQuads(list, first, end, 0, 0); });
    }
    cutHidden(list, layers_.layers(), vertices_, starts_);
    const std::vector<KeptLayers::Put> puts = layers_.addRectangles(list, vertices_);
    upload();

    glDisable(GL_SCISSOR_TEST);
    if (left > 0 || bottom > 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, list.width, list.height);
    }
    glViewport(left, bottom, list.width, list.height);
    if (puts.empty() || !puts.front().layer->opaque) {
        glClearColor(background[0], background[1], background[2], background[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
    std::size_t drawn = 0;
    for (const KeptLayers::Put& put : puts) {
        drawQuads(list, drawn, put.layer->first, left, bottom);
        // A layer was drawn just as the picture would be, so copying its solid pixels gives the same pixels;
        // premultiplied colours make putting the rest over what lies beneath the same as drawing its quads there, up
        // to rounding.
        glDisable(GL_BLEND);
        if (put.layer->opaque)
            put.layer->copyWhole(list, left, bottom);
        else
            this->put(*put.layer, put.solid, put.layer->solid.size(), list, left, bottom);
        glEnable(GL_BLEND);
        this->put(*put.layer, put.seeThrough, put.layer->seeThrough.size(), list, left, bottom);
        drawn = put.layer->end;
    }
    drawQuads(list, drawn, quads, left, bottom);
}

void Renderer::Device::put(const Layer& layer, std::size_t first, std::size_t count, const DrawList& list, int left,
                           int bottom) {
    if (count == 0)
        return;
    glUseProgram(programs_[0].id);
    glUniform2f(programs_[0].size, static_cast<float>(list.width), static_cast<float>(list.height));
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glBindSampler(0, 0);
    glScissor(left, bottom, list.width, list.height);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(GLuint)));
}

void Renderer::Device::drawQuads(const DrawList& list, std::size_t first, std::size_t end, int left, int bottom) {
    const Program* used = nullptr;
    std::size_t batchStart = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const std::size_t from = std::max(first, batchStart);
        const std::size_t to = std::min(end, batchStart + static_cast<std::size_t>(batch.quadCount));
        batchStart += static_cast<std::size_t>(batch.quadCount);
        if (from >= to)
            continue;
        if (const Program* program = &programs_[batch.grey]; program != used) {
            glUseProgram(program->id);
            glUniform2f(program->size, static_cast<float>(list.width), static_cast<float>(list.height));
            used = program;
        }
        const auto& storage = static_cast<PageStorage&>(*batch.page->storage);
        glBindTexture(GL_TEXTURE_2D, storage.id);
        glBindSampler(0, storage.hasMipmaps && !batch.shrunk ? levelZero_ : 0);
        glScissor(left + static_cast<int>(batch.clip.x), bottom + list.height - static_cast<int>(batch.clip.bottom()),
                  static_cast<int>(batch.clip.width), static_cast<int>(batch.clip.height));
        const std::size_t begin = starts_.empty() ? from : starts_[from];
        const std::size_t count = (starts_.empty() ? to : starts_[to]) - begin;
        if (count == 0)
            continue;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(begin * 6 * sizeof(GLuint)));
    }
}

/// A driver finishes a shader only at its first draw with each kind of texture, so this draws a triangle of no size.
void Renderer::Device::prime(TexturePage& page) {
    pages_.bind(page);
    constexpr std::array<DrawList::Vertex, 3> nothing{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    for (const GLuint sampler : {GLuint{0}, levelZero_}) {
        glBindSampler(0, sampler);
        for (const Program& program : programs_) {
            glUseProgram(program.id);
            glUniform2f(program.size, 1, 1);
            glDrawArrays(GL_TRIANGLES, 0, nothing.size());
        }
    }
    glBindSampler(0, 0);
    // The allocator would keep the pixels that the driver has just copied.
    malloc_trim(0);
}

void Renderer::Device::reserveQuads(std::size_t count) {
    if (count <= indexedQuads_)
        return;
    indexedQuads_ = count * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list, int surfaceWidth, int surfaceHeight) {
    device_->draw(list, (surfaceWidth - list.width) / 2, (surfaceHeight - list.height) / 2);
}

Bitmap Renderer::capture(const DrawList& list) {
    GLuint target = 0;
    GLuint frame = 0;
    glGenRenderbuffers(1, &target);
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, list.width, list.height);
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);

    device_->draw(list, 0, 0);
    Bitmap picture(list.width, list.height);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    // OpenGL counts rows from the bottom.
    for (int y = 0; y < list.height / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + list.width, &picture.at(0, list.height - 1 - y));

    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &target);
    return picture;
}

void Renderer::finish() {
    glFinish();
}

} // namespace platform
