/*
 * Holds pictures in memory as premultiplied RGBA pixels, and converts from image files and to PNG.
 * `decode` lets SDL_image read the bytes, brings them to the layout of `Pixel`, multiplies in the
 * alpha in place, and keeps SDL's buffer instead of copying it. SDL failures become exceptions
 * through `checked`.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <span>
#include <stdexcept>

#include <SDL_image.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership: the surface is freed when the result goes out of scope, also when a later step
// throws.
Surface checked(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(std::string("unreadable image: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Pixel premultiplied(Pixel straight) {
    if (straight.a == 255)
        return straight;
    // Adding 127 rounds to the nearest value: a channel of 100 at alpha 129 is 50.6 and gives 51,
    // where plain division would give 50.
    const auto scaled = [&](unsigned channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
    return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

} // namespace

// Negative sizes count as zero. The product is formed in `std::size_t`, so large sizes do not
// overflow an `int`.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::make_shared<Pixel[]>(static_cast<std::size_t>(width_) * height_, fill)) {}

Bitmap Bitmap::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX)
        throw std::runtime_error("unreadable image: empty or too large");
    // The decoders start themselves on first use, which is not safe on two threads at once.
    static std::once_flag started;
    std::call_once(started, IMG_Init, IMG_INIT_PNG);

    // The final 1 makes SDL_image close the stream itself. The size is passed as an `int`, hence
    // the limit above.
    Surface surface = checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // RGBA32 names the byte order r, g, b, a on any machine, which is the order of the fields in
    // `Pixel`.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    // Rows of four-byte pixels have no padding, so the decoder's buffer can serve as it is.
    const std::span pixels(static_cast<Pixel*>(surface->pixels), static_cast<std::size_t>(surface->w) * surface->h);
    std::ranges::transform(pixels, pixels.begin(), [](Pixel straight) { return premultiplied(straight); });

    Bitmap bitmap;
    // The size must be read before the surface is moved away below.
    bitmap.width_ = surface->w;
    bitmap.height_ = surface->h;
    // The pointer leads to the pixels but shares ownership of the surface, so SDL's buffer is
    // freed with its last user.
    bitmap.pixels_ = {std::shared_ptr<SDL_Surface>(std::move(surface)), pixels.data()};
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // A bare file name has no parent path; making it absolute first gives it one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // This surface borrows the pixels and does not free them. SDL wants a mutable pointer, though
    // saving only reads.
    const Surface surface = checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), width_, height_, 32,
                                                                       width_ * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

} // namespace platform
