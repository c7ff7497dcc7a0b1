#pragma once

#include "base/Event.h"
#include "platform/display/Geometry.h"

#include <string>

namespace platform {

class DisplayObject;

/// A touch is cancelled for the objects from which an ancestor captures it, as a list does once it starts to scroll.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger, or the mouse while its button is held. Places are in stage units.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    /// At the touch's previous event, and where it began.
    Point previous;
    Point start;
    /// The stage's clock, in seconds.
    double time = 0;
};

/// Bubbles from the object on which the touch began, wherever the touch is now. If that object leaves the stage, its
/// nearest ancestor that is still there takes its place.
class TouchEvent : public base::Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& touch) : Event(TOUCH, {}, touch.phase != TouchPhase::Cancelled), touch(touch) {}

    bool began() const { return touch.phase == TouchPhase::Began; }
    bool moved() const { return touch.phase == TouchPhase::Moved; }
    bool ended() const { return touch.phase == TouchPhase::Ended; }
    bool cancelled() const { return touch.phase == TouchPhase::Cancelled; }
    /// Whether the touch began on `object` or on one of its descendants.
    bool isOn(const DisplayObject& object) const;
    /// Whether `object` or one of its descendants is what lies topmost under the touch now.
    bool isOver(const DisplayObject& object) const;

    const Touch touch;
};

/// Bubbles from the object under the mouse.
class WheelEvent : public base::Event {
public:
    static constexpr std::string_view WHEEL = "wheel";

    explicit WheelEvent(Point notches) : Event(WHEEL, {}, true), notches(notches) {}

    /// Positive asks for what lies further right and further down.
    const Point notches;
};

/// The keys that the game tells apart. `Back` is a phone's back key, and Escape.
enum class Key { Other, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X, Back = 16777238 };

/// The stage offers a press in three rounds, and stops after the one in which it is marked as handled: "keyForFocus"
/// is for the text field with the focus, "keyDown" for windows, and "keyUnhandled" for the screen.
class KeyEvent : public base::Event {
public:
    static constexpr std::string_view KEY_FOR_FOCUS = "keyForFocus";
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UNHANDLED = "keyUnhandled";

    struct Press {
        Key key = Key::Other;
        bool shift = false;
        bool control = false;
    };

    KeyEvent(std::string_view type, Press press)
        : Event(type), key(press.key), shift(press.shift), control(press.control) {}

    const Key key;
    const bool shift;
    const bool control;
    bool handled = false;
};

/// Sent by the stage: "textInput" with typed text, and "textEditing" with what an input method is still composing.
class TextEvent : public base::Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";
    static constexpr std::string_view TEXT_EDITING = "textEditing";

    TextEvent(std::string_view type, std::string text) : Event(type), text(std::move(text)) {}

    const std::string text;
};

} // namespace platform
