#pragma once

namespace game {

// How a battle is left when its clients have fallen out of step: the
// failed-battle report to the game server and the way back to the lobby.
// The scenes layer fills it; a headless battle may leave it out.
class BattleExitServices {
public:
    virtual ~BattleExitServices() = default;

    // Tells the game server that the battle failed (simple command 329,
    // sub-type 45). Watchers never report.
    virtual void ReportBattleNG() = 0;
    virtual void SwitchLobby() = 0;
    // One frame: a switch that waits for the report's answer goes on here.
    virtual void Update() {}
};

} // namespace game
