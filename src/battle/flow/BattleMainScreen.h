#pragma once

namespace game {

// What the loading chain asks of the battle screen "Panel_battle_main": the
// intro camera has started (the screen plays its intro sound and re-anchors
// itself).
class BattleMainScreen {
public:
    virtual ~BattleMainScreen() = default;
    virtual void OnBattleSetCamera() = 0;
};

} // namespace game
