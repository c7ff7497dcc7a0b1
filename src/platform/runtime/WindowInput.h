#pragma once

#include "platform/display/InputEvents.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace platform {

class Application;

/// Turns a window's events into the application's: touches, keys, text, the background, quitting.
class WindowInput {
public:
    WindowInput(SDL_Window* window, Application& application) : window_(window), application_(application) {}

    /// Sleeps until something happens, but at most that long, and handles all that has.
    void handleEvents(int timeoutMillis);

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void followTextInput();
    /// From the window's coordinates to the stage's, which lies in the middle of it.
    Matrix windowToStage() const;
    Point toStage(double x, double y) const { return windowToStage().apply({x, y}); }

    SDL_Window* window_;
    Application& application_;
    std::optional<Rect> textInputArea_;
};

} // namespace platform
