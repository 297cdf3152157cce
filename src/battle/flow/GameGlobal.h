#pragma once

#include <cstdint>
#include <string>

namespace game {

// The application's values of the coming or running battle: its stage (61
// to 65 in the tutorial battles), the server's random seed and battle name,
// and whether a developer's test battle runs. The match messages set them;
// the battle and its launcher read them; leaving a battle for the lobby
// resets the stage and the test mode.
struct GameGlobal {
    static inline int StageID = 0;
    static inline std::int32_t RandSeed = 0;
    static inline std::string BattleName;
    static inline bool TestMode = false;
};

} // namespace game
