/*
 * Turns SDL events into engine calls: quit and pause requests, screen size changes and input
 * events pushed to Input. Feed picks the action by event type and reports whether the event was
 * used, and PumpEvents feeds it from SDL's queue. Pointer positions go through SurfaceSize, which
 * also refreshes the screen size stored in Input, and have their y axis flipped. Touches also need
 * fingers_, which keeps a finger's small id from its first event until it lifts.
 */
#include "engine/core/SdlEventFeeder.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Letters, digits and function keys are mapped by their distance from the first of their group, so
// the matching KeyCode values must stay consecutive and in the same order. SDLK_c lies 2 after
// SDLK_a and becomes KeyCode::A + 2.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    // The keypad's Enter counts as Return, so game code cannot tell the two apart.
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    // SDL reports Android's back button as this key, so it acts as Escape.
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    // Feed takes None as a key the engine does not use and drops the event.
    default: return KeyCode::None;
    }
}

std::optional<MouseButton> MapButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    // Further buttons, such as the side buttons of a mouse, have no counterpart here and are
    // ignored by Feed.
    default: return std::nullopt;
    }
}

// The window's size when SDL knows the window, else what the input was told.
// A renderer with a logical size (the letterboxed portrait frame) makes SDL
// report pointer positions in logical pixels: then that is the size.
glm::ivec2 SurfaceSize(Input& input, Uint32 windowId) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0;
        int height = 0;
        // A renderer without a logical size reports 0 by 0, which leads to the window size on the
        // next line. The order matters, because a logical size has to win over the window size.
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_RenderGetLogicalSize(renderer, &width, &height);
        if (width <= 0 || height <= 0) SDL_GetWindowSize(window, &width, &height);
        // Stored as a side effect, so Input's screen size matches the positions being reported. A
        // size with a zero side is not stored, and the last known one is returned instead.
        if (width > 0 && height > 0) input.SetScreenSize({width, height});
    }
    return input.ScreenSize();
}

// SDL counts y from the top and the engine from the bottom. In a window 800 high, an SDL y of 100
// becomes 700.
glm::vec2 FromWindow(Input& input, Uint32 windowId, float x, float y) {
    const glm::ivec2 size = SurfaceSize(input, windowId);
    return {x, static_cast<float>(size.y) - y};
}

} // namespace

SdlEventFeeder::SdlEventFeeder(Engine& engine) : engine_(engine) {}

// The result tells whether the event was used: unmapped keys and buttons, mouse copies of touches
// and unlisted event types give false and push nothing.
bool SdlEventFeeder::Feed(const SDL_Event& event) {
    Input& input = engine_.GetInput();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        engine_.Quit();
        return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        engine_.SetPaused(true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        engine_.SetPaused(false);
        return true;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine_.SetPaused(true); return true;
        case SDL_WINDOWEVENT_RESTORED: engine_.SetPaused(false); return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: input.SetScreenSize({event.window.data1, event.window.data2}); return true;
        default: return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = MapKey(event.key.keysym.sym);
        if (key == KeyCode::None) return false;
        input.Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        return true;
    }
    case SDL_TEXTINPUT:
        // Text arrives apart from key presses, as UTF-8 with keyboard layout and shift already
        // applied, so it is not derived from key codes.
        input.Push(InputEvent::Typed(event.text.text));
        return true;
    case SDL_MOUSEMOTION:
        // Touches arrive as touches; SDL's mouse copies of them would double them.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        input.Push(InputEvent::MouseMove(FromWindow(input, event.motion.windowID, static_cast<float>(event.motion.x),
                                                    static_cast<float>(event.motion.y))));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return false;
        const auto button = MapButton(event.button.button);
        // Checked before the position is worked out, so an unmapped button does not touch the
        // stored screen size.
        if (!button) return false;
        const glm::vec2 position = FromWindow(input, event.button.windowID, static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y));
        input.Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(*button, position)
                                                     : InputEvent::MouseUp(*button, position));
        return true;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
        // Wheel values are scroll amounts, not positions, so they are neither scaled nor flipped.
        input.Push(InputEvent::MouseWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)}));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const glm::ivec2 size = SurfaceSize(input, event.tfinger.windowID);
        // On a 400 by 800 surface, a touch at the fractions (0.25, 0.25) becomes (100, 600): x is
        // scaled, and y is flipped before scaling.
        const glm::vec2 position(event.tfinger.x * static_cast<float>(size.x),
                                 (1.0f - event.tfinger.y) * static_cast<float>(size.y));
        // Looked up for all three event types, so a motion or release from a finger not yet known
        // is given an id as well.
        const int finger = FingerId(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            input.Push(InputEvent::TouchDown(finger, position));
        } else if (event.type == SDL_FINGERMOTION) {
            input.Push(InputEvent::TouchMove(finger, position));
        } else {
            input.Push(InputEvent::TouchUp(finger, position));
            // Released after the id was read for TouchUp, so the event carries the id the finger
            // had while down. From here on a new finger may take that id.
            ReleaseFinger(event.tfinger.fingerId);
        }
        return true;
    }
    default:
        return false;
    }
}

// Empties SDL's queue in one call. Feed's result is ignored, so events the engine has no use for
// are dropped here.
void SdlEventFeeder::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Feed(event);
}

// A known finger keeps its id; a new one gets the lowest id not in use. With ids 0 and 1 held,
// lifting finger 0 frees its id, so the next finger becomes 0 while the other stays 1.
int SdlEventFeeder::FingerId(std::int64_t sdlFinger) {
    for (const auto& [known, id] : fingers_) {
        if (known == sdlFinger) return id;
    }
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

// Releasing a finger that is not listed changes nothing.
void SdlEventFeeder::ReleaseFinger(std::int64_t sdlFinger) {
    std::erase_if(fingers_, [sdlFinger](const auto& entry) { return entry.first == sdlFinger; });
}

} // namespace engine
