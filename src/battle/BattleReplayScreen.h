#pragma once

namespace game {

// What the battle asks of the replay control bar "Panel_battle_replay": at a
// replay's end its action list (watch again, speeds, leave) opens.
class BattleReplayScreen {
public:
    virtual ~BattleReplayScreen() = default;
    virtual void ListSwitch(bool show) = 0;
};

} // namespace game
