#pragma once

#include "engine/core/InputEvent.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace engine {

// The input of the device: a queue of raw events that the platform layer (the
// SDL feeder) or a test pushes, turned once per frame (BeginFrame, at the
// start of the frame) into a snapshot that stays the same for the whole
// frame: the touches with their phases, mouse buttons and keys with their
// down/held/up states, the text typed, the wheel, and the acceleration.
//
// No press is lost: a finger, button or key that goes down and up between
// two frames is reported down in one frame and up in the next; the events
// behind such a pair wait for the next frame too.
class Input {
public:
    // The touch that stands for the left mouse button on a desktop.
    static constexpr int MouseFingerId = -1;

    Input();

    // The input of the running engine.
    static Input& Current();

    // Platform / test side.
    void Push(InputEvent event);
    std::size_t QueuedCount() const { return queue_.size(); }
    // The left mouse button also appears as a touch (MouseFingerId), so that
    // touch-driven screens work on a desktop. On by default.
    void SetMouseAsTouch(bool enabled) { mouseAsTouch_ = enabled; }
    // Device acceleration in units of g; zero on a desktop. A phone bridge or
    // a test sets it.
    void SetAcceleration(const glm::vec3& acceleration) { acceleration_ = acceleration; }
    // The size in pixels that positions refer to.
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    glm::ivec2 ScreenSize() const { return screenSize_; }

    // Main-loop side: takes the queued events into this frame's snapshot.
    void BeginFrame();
    // Lets go of everything held (touches cancelled, keys and buttons
    // released) from the next frame on: the application went to the
    // background, and the releases that happen meanwhile never arrive.
    void ReleaseAll();

    // The snapshot.
    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }
    const Touch* FindTouch(int fingerId) const;
    glm::vec2 MousePosition() const { return mousePosition_; }
    bool GetMouseButton(MouseButton button) const { return buttons_[Index(button)].held; }
    bool GetMouseButtonDown(MouseButton button) const { return buttons_[Index(button)].down; }
    bool GetMouseButtonUp(MouseButton button) const { return buttons_[Index(button)].up; }
    glm::vec2 MouseScrollDelta() const { return scroll_; }
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool AnyKeyDown() const;
    // Text typed this frame, UTF-8.
    const std::string& InputString() const { return text_; }
    glm::vec3 Acceleration() const { return acceleration_; }

private:
    struct Switch {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    // False when the event cannot join this frame (it would hide a press);
    // it then waits with everything behind it.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(InputEvent::Type type, int fingerId, glm::vec2 position);
    static bool ApplySwitch(Switch& state, bool pressed);
    Touch* Find(int fingerId);

    std::deque<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::array<Switch, 3> buttons_{};
    std::array<Switch, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 scroll_{0.0f};
    std::string text_;
    glm::vec3 acceleration_{0.0f};
    glm::ivec2 screenSize_{0, 0};
    bool mouseAsTouch_ = true;
};

} // namespace engine
