#pragma once

#include <string>

namespace game {

// The lobby frame's background id, which every lobby page sets when it is
// shown, and the textures the ids name; the global scene's background task
// polls it. The frame's screen keeps its other state itself.
struct LobbyBackground {
    // The picture shown outside the lobby and the login screens.
    static constexpr int Default = 9;
    static inline int displaybackGround = 0;
    // "gui/textures/background_01" .. "_08" for 0 .. 7, "_10" for 9; any
    // other id (8 among them) shows "_01".
    static std::string GetBackGroundName(int id);
};

} // namespace game
