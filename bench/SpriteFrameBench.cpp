/*
 * Draws the same moving sprites once through the project's stage and window and once through SDL's
 * renderer, so that the two times can be compared. Both benchmarks cut their sprites from the same
 * strip of tiles, take positions from placeOf() and wait for the drawing to finish inside the
 * timed loop.
 */
#include "OffscreenWindow.h"
#include "base/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr int VIEW_WIDTH = 540;
constexpr int VIEW_HEIGHT = 960;
constexpr int SPRITE = 16;
constexpr int KINDS = 8;

// A strip of 128 by 16 pixels, 8 tiles side by side. Alpha 200 makes the sprites translucent, so
// blending has real work to do.
Bitmap atlasPixels() {
    Bitmap pixels(SPRITE * KINDS, SPRITE);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 8), 90, 200};
    return pixels;
}

/// Where a sprite is in a frame, in pixels.
Point placeOf(int sprite, int frame) {
    // Seeding with the sprite's number gives the same start on each call, so no positions need
    // storing. Only x moves, one pixel a frame, and it wraps at 524: a start of 520 is at 6 in
    // frame 10.
    base::Random random(sprite);
    return Point((random.below(VIEW_WIDTH) + frame) % (VIEW_WIDTH - SPRITE), random.below(VIEW_HEIGHT - SPRITE));
}

void SpriteFrame(benchmark::State& state) {
    Window& window = tests::offscreenWindow();
    const auto stage = make<Stage>();
    stage->setViewSize(VIEW_WIDTH, VIEW_HEIGHT);
    const auto page = std::make_shared<TexturePage>(atlasPixels());
    // Sprites take the tiles in turn: number 10 uses tile 2, which starts at x = 32.
    for (int i = 0; i < state.range(); ++i)
        stage->add<Image>(Texture(page, Rect(i % KINDS * SPRITE, 0, SPRITE, SPRITE), stage->density()));

    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(); ++i) {
            // placeOf() answers pixels, while the stage is laid out in units of its density, hence
            // the division.
            const Point place = placeOf(i, frame);
            stage->children()[i]->setPosition(place.x / stage->density(), place.y / stage->density());
        }
        ++frame;
        state.counters["draw_calls"] = window.present(*stage);
        window.renderer().finish();
    }
}

/// The same picture through SDL's own batching renderer, for comparison.
void SpriteFrameSdl(benchmark::State& state) {
    // Makes sure that the shared window and its context exist before they are noted down; creating
    // SDL's renderer changes the current context.
    tests::offscreenWindow();
    SDL_Window* const ourWindow = SDL_GL_GetCurrentWindow();
    const SDL_GLContext ourContext = SDL_GL_GetCurrentContext();

    // SDL reads the driver and batching hints when it creates the renderer and the scale quality
    // when it creates a texture, so they have to be set first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, VIEW_WIDTH, VIEW_HEIGHT, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return state.SkipWithError(SDL_GetError());
    const Bitmap pixels = atlasPixels();
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
    SDL_UpdateTexture(atlas, nullptr, pixels.data(), pixels.width() * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    // Presenting may return before the graphics processor is done. Waiting for glFinish puts that
    // work inside the measured time.
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

    int frame = 0;
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        for (int i = 0; i < state.range(); ++i) {
            const Point place = placeOf(i, frame);
            const SDL_Rect source{i % KINDS * SPRITE, 0, SPRITE, SPRITE};
            const SDL_FRect target{static_cast<float>(place.x), static_cast<float>(place.y), SPRITE, SPRITE};
            SDL_RenderCopyF(renderer, atlas, &source, &target);
        }
        ++frame;
        SDL_RenderPresent(renderer);
        finish();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // Gives the shared window its context back for whatever draws into it next.
    SDL_GL_MakeCurrent(ourWindow, ourContext);
}

BENCHMARK(SpriteFrame)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpriteFrameSdl)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
