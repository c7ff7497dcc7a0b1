/*
 * Pulls events from SDL's queue and turns them into calls on the application and its stage. Each
 * round first brings SDL's text input in line with the area that the stage asks for, then waits,
 * then handles events one by one until the queue is empty. Positions go through a matrix worked
 * out anew for each event, so a resized window leaves nothing stale behind. The last text area is
 * the one thing remembered between rounds.
 */
#include "platform/runtime/WindowInput.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr int MOUSE_TOUCH_ID = 0;

Key keyOf(const SDL_Keysym& pressed) {
    switch (pressed.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    }
    // A Persian layout has no Latin letters, so there the shortcuts go by the key's place.
    const bool latin = pressed.sym > 0 && pressed.sym < 0x80;
    // A key with a character beyond 0x7F is judged by its distance from the A key: one in the
    // place of C has a scancode two higher, and 'a' + 2 is 'c'. Function keys take this way too
    // and end at `Other`.
    switch (latin ? pressed.sym : 'a' + (pressed.scancode - SDL_SCANCODE_A)) {
    case 'a': return Key::A;
    case 'c': return Key::C;
    case 'v': return Key::V;
    case 'x': return Key::X;
    default: return Key::Other;
    }
}

TouchPhase phaseOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN)
        return TouchPhase::Began;
    return type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

} // namespace

void WindowInput::handleEvents(int timeoutMillis) {
    // Must come before the wait, or a text field that has just become active would get its
    // keyboard only once the wait is over.
    followTextInput();
    SDL_Event event;
    // Only the first event is waited for; the others are polled, so the loop ends as soon as the
    // queue is empty. After a timeout nothing is handled.
    for (bool any = SDL_WaitEventTimeout(&event, timeoutMillis); any; any = SDL_PollEvent(&event))
        handle(event);
}

void WindowInput::handle(const SDL_Event& event) {
    Stage& stage = application_.stage();
    // Input meets the controls as they will be drawn, never one that was added but is not set up yet.
    stage.validate();
    const double time = event.common.timestamp / 1000.0;
    switch (event.type) {
    case SDL_QUIT: return application_.exit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.touch(MOUSE_TOUCH_ID, phaseOf(event.type), toStage(event.button.x, event.button.y), time);
        return;
    case SDL_MOUSEMOTION:
        // Motion is passed on with no button held as well, so the stage can get `Moved` without
        // `Began`.
        return stage.touch(MOUSE_TOUCH_ID, TouchPhase::Moved, toStage(event.motion.x, event.motion.y), time);
    case SDL_MOUSEWHEEL:
        // SDL counts a turn away from the user as positive, hence the changed sign.
        return stage.wheel(toStage(event.wheel.mouseX, event.wheel.mouseY),
                           {event.wheel.preciseX, -event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        // Finger positions are fractions of the window: 0.5 in a width of 540 is 270. The id keeps
        // 24 bits of SDL's 64 to fit an `int`, and the 1 added keeps finger 0 apart from the
        // mouse.
        const int id = MOUSE_TOUCH_ID + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
        return stage.touch(id, phaseOf(event.type), toStage(event.tfinger.x * width, event.tfinger.y * height), time);
    }
    case SDL_KEYDOWN: {
        const SDL_Keysym& pressed = event.key.keysym;
        const Key key = keyOf(pressed);
        // Holding Escape must not walk back through every screen and out of the game.
        if (key != Key::Back || !event.key.repeat)
            stage.pressKey({key, (pressed.mod & KMOD_SHIFT) != 0, (pressed.mod & KMOD_CTRL) != 0});
        return;
    }
    case SDL_TEXTINPUT: return stage.typeText(event.text.text);
    case SDL_TEXTEDITING: return stage.composeText(event.edit.text);
    }
}

void WindowInput::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED)
        application_.setActive(false);
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED)
        application_.setActive(true);
    // Reached for every kind of window event, exposure and resizing among them.
    application_.stage().invalidatePicture();
}

void WindowInput::followTextInput() {
    const std::optional<Rect>& area = application_.stage().textInputArea;
    // SDL is told only about changes. An area that moves while text input is on passes through
    // here and starts it again with the new place.
    if (area == textInputArea_)
        return;
    textInputArea_ = area;
    if (!area)
        return SDL_StopTextInput();
    // The area is in the stage's coordinates and SDL wants the window's, so the matrix is used
    // backwards.
    const Rect box = windowToStage().inverted().boundsOf(*area);
    const SDL_Rect inWindow{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                            static_cast<int>(box.height)};
    SDL_SetTextInputRect(&inWindow);
    SDL_StartTextInput();
}

Matrix WindowInput::windowToStage() const {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_GL_GetDrawableSize(window_, &pixelWidth, nullptr);
    const Stage& stage = application_.stage();
    // With a window 540 wide, 1080 pixels across and a density of 2, the scale is 1. A stage 500
    // wide then gets the offset (500 - 540) / 2 = -20, so that x = 20 in the window is the stage's
    // left edge.
    const double scale = pixelWidth / (width * stage.density());
    return {scale, 0, 0, scale, (stage.stageWidth() - width * scale) / 2, (stage.stageHeight() - height * scale) / 2};
}

} // namespace platform
