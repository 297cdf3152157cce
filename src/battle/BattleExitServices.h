#pragma once

#include "core/Routine.h"

namespace game {

// How a battle is left when its clients have fallen out of step: the
// failed-battle report to the game server and the way back to the lobby.
// The scenes layer fills it; a headless battle may leave it out.
class BattleExitServices {
public:
    virtual ~BattleExitServices() = default;

    // Tells the game server that the battle failed (simple command 329,
    // sub-type 45). The answer to wait for before the lobby, or null when the
    // report could not go out (another request is pending): the way back
    // must not wait for an answer that never comes. Watchers never report.
    virtual RoutinePtr ReportBattleNG() = 0;
    virtual void SwitchLobby() = 0;
};

} // namespace game
