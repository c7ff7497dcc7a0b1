#pragma once

#include "platform/display/DrawList.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class Application;
class Renderer;
class Stage;

/// The app's one window, with its OpenGL ES 3 context. It must outlive the application that it shows.
class Window {
public:
    struct Options {
        std::string title;
        /// Shrunk to fit a smaller screen.
        int width = 540;
        int height = 960;
        /// Needs no display, and only serves to take pictures.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` with one line for the player if there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setIcon(const Bitmap& icon);
    /// Brings the window to the front, from its minimised state too.
    void raise();
    /// Gives the application the window's shape and the system's clipboard.
    void attach(Application& application);
    /// Feeds the application input, time and frames until it exits or the window is closed.
    void run(Application& application);

    /// Draws the stage unless nothing has changed; returns the number of draw calls.
    int present(Stage& stage);
    Bitmap capture(Stage& stage);
    Renderer& renderer() { return *renderer_; }

    /// Gives the stage as much of a window of so many pixels as the shapes that it can take allow.
    static void fit(Stage& stage, int width, int height);

private:
    void open(const Options& options);
    void close();
    void fit(Stage& stage);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
};

} // namespace platform
