#include "platform/runtime/Window.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/WindowInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>

namespace platform {
namespace {

/// Height over width. A window of another shape gets black bars: on a lower stage, what is laid out for a phone no
/// longer fits.
constexpr double WIDEST_SHAPE = 5.0 / 3;
constexpr double TALLEST_SHAPE = 21.0 / 9;
/// A signal to quit does not wake every video driver.
constexpr std::int64_t LONGEST_SLEEP_MILLIS = 500;
/// While no frames are made, timers may wait for each other: each waking costs more than they do. Events do not wait.
constexpr std::int64_t SHORTEST_BACKGROUND_SLEEP_MILLIS = 250;

class SystemClipboard final : public Clipboard {
public:
    std::string text() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(std::string("A display with OpenGL ES 3 is needed (") + SDL_GetError() + ")");
}

/// When the display goes away, the event thread and a thread that wakes it may both learn of it, and X's own answer,
/// to end the process from each, runs its exit handlers twice at once. This ends it once, and at once.
void endAtOnceWhenTheDisplayIsLost() {
    using IoErrorHandler = int (*)(void*);
    // SDL has opened the library for itself, so it is found without bringing it in.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11)
        return;
    if (const auto setHandler = reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(dlsym(x11, "XSetIOErrorHandler")))
        setHandler([](void*) -> int {
            std::fputs("The connection to the display has been lost.\n", stderr);
            std::_Exit(EXIT_FAILURE);
        });
    dlclose(x11);
}

double shrinkToFitScreen(int height) {
    SDL_Rect screen{};
    constexpr double share = 0.92;
    return SDL_GetDisplayUsableBounds(0, &screen) == 0 ? std::min(1.0, screen.h * share / height) : 1;
}

} // namespace

Window::Window(const Options& options) {
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const Options& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // Without a display SDL falls back to a driver that shows nothing; the game would seem to hang.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        require(SDL_SetError("no display was found") == 0);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        endAtOnceWhenTheDisplayIsLost();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const double scale = options.offscreen ? 1 : shrinkToFitScreen(options.height);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(options.width * scale), static_cast<int>(options.height * scale),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window_);
    SDL_SetWindowMinimumSize(window_, 180, 320);
    context_ = SDL_GL_CreateContext(window_);
    require(context_);
    SDL_StopTextInput();
    renderer_ = std::make_unique<Renderer>();
}

void Window::close() {
    renderer_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.data()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::raise() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void Window::attach(Application& application) {
    application.setClipboard(std::make_unique<SystemClipboard>());
    fit(application.stage());
}

void Window::run(Application& application) {
    base::Scheduler& scheduler = application.scheduler();
    scheduler.setWaker([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
    WindowInput input(window_, application);
    while (!application.isExiting()) {
        const std::int64_t now = scheduler.clock().millis();
        const std::int64_t sleep = application.nextDue().value_or(now + LONGEST_SLEEP_MILLIS) - now;
        const std::int64_t shortest = application.frameRate() > 0 ? 0 : SHORTEST_BACKGROUND_SLEEP_MILLIS;
        input.handleEvents(static_cast<int>(std::clamp(sleep, shortest, LONGEST_SLEEP_MILLIS)));
        fit(application.stage());
        if (application.step() && application.isActive())
            present(application.stage());
    }
    scheduler.setWaker({});
}

int Window::present(Stage& stage) {
    if (!stage.needsRedraw())
        return 0;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    stage.record(list_);
    renderer_->draw(list_, width, height);
    SDL_GL_SwapWindow(window_);
    return static_cast<int>(list_.batches.size());
}

Bitmap Window::capture(Stage& stage) {
    stage.validate();
    stage.record(list_);
    return renderer_->capture(list_);
}

void Window::fit(Stage& stage) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    fit(stage, width, height);
}

void Window::fit(Stage& stage, int width, int height) {
    stage.setViewSize(std::min(width, static_cast<int>(height / WIDEST_SHAPE)),
                      std::min(height, static_cast<int>(width * TALLEST_SHAPE)));
}

} // namespace platform
