#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it stayed down without moving
    Ended,       // it was lifted this frame (reported once)
    Canceled,    // the system took it away this frame (reported once)
};

// One finger in a frame's input snapshot. Positions are screen pixels from
// the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    // Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    // Where the finger went down.
    glm::vec2 startPosition{0.0f};
};

} // namespace engine
