/*
 * Carries every kind of raw input in one value type: the type field decides which other fields
 * count, and the rest keep their defaults. The static functions build events with the fields their
 * kind needs, sharing the private helpers where kinds have the same layout. Input queues the
 * results and switches on the type to read them back.
 */
#pragma once

#include "engine/core/KeyCode.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

// The values index the three-element buttons_ array in Input, and ReleaseAll casts indices back to
// buttons, so a new button needs that array to grow.
enum class MouseButton { Left, Right, Middle };

// One raw input event as the platform (or a test) reports it. Positions are
// screen pixels with the origin at the bottom left and y growing upwards, the
// convention of the game's screens and UI.
struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        MouseWheel,
        KeyDown,
        KeyUp,
        Text,
    };

    // A default-constructed event is therefore a mouse move to (0, 0), not an empty event.
    Type type = Type::MouseMove;
    int fingerId = 0;                    // touches
    MouseButton button = MouseButton::Left;  // mouse buttons
    glm::vec2 position{0.0f};            // touches and mouse
    glm::vec2 scroll{0.0f};              // wheel
    KeyCode key = KeyCode::None;         // keys
    std::string text;                    // typed text, UTF-8

    static InputEvent TouchDown(int fingerId, glm::vec2 position) { return Touch(Type::TouchDown, fingerId, position); }
    static InputEvent TouchMove(int fingerId, glm::vec2 position) { return Touch(Type::TouchMove, fingerId, position); }
    static InputEvent TouchUp(int fingerId, glm::vec2 position) { return Touch(Type::TouchUp, fingerId, position); }
    static InputEvent TouchCancel(int fingerId, glm::vec2 position) {
        return Touch(Type::TouchCancel, fingerId, position);
    }
    static InputEvent MouseDown(MouseButton button, glm::vec2 position) {
        return Mouse(Type::MouseDown, button, position);
    }
    static InputEvent MouseUp(MouseButton button, glm::vec2 position) { return Mouse(Type::MouseUp, button, position); }
    // Left is only a filler here: for moves, Input::Apply looks at the held state of the left
    // button, not at this field.
    static InputEvent MouseMove(glm::vec2 position) { return Mouse(Type::MouseMove, MouseButton::Left, position); }
    // The position stays at zero; Input::Apply does not read it for the wheel, so the pointer
    // keeps its place.
    static InputEvent MouseWheel(glm::vec2 scroll) {
        InputEvent event;
        event.type = Type::MouseWheel;
        event.scroll = scroll;
        return event;
    }
    static InputEvent KeyDown(KeyCode key) { return Key(Type::KeyDown, key); }
    static InputEvent KeyUp(KeyCode key) { return Key(Type::KeyUp, key); }
    static InputEvent Typed(std::string text) {
        InputEvent event;
        event.type = Type::Text;
        event.text = std::move(text);
        return event;
    }

private:
    static InputEvent Touch(Type type, int fingerId, glm::vec2 position) {
        InputEvent event;
        event.type = type;
        event.fingerId = fingerId;
        event.position = position;
        return event;
    }
    static InputEvent Mouse(Type type, MouseButton button, glm::vec2 position) {
        InputEvent event;
        event.type = type;
        event.button = button;
        event.position = position;
        return event;
    }
    static InputEvent Key(Type type, KeyCode key) {
        InputEvent event;
        event.type = type;
        event.key = key;
        return event;
    }
};

} // namespace engine
