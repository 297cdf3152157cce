#pragma once

#include "rules/board/MapVector.h"

namespace game {

class CharObject;

// What the battle scene asks of the battle screen "Panel_battle_main": the
// intro camera has started (the screen plays its intro sound and re-anchors
// itself), a chat line or a ping arrived for a unit, and the wait for the
// other players' sync turn began or ended.
class BattleMainScreen {
public:
    virtual ~BattleMainScreen() = default;
    virtual void OnBattleSetCamera() = 0;
    virtual void AddChat(CharObject& obj, int stringID) = 0;
    virtual void AddPingSpot(CharObject& obj, int stringID, MapVector pos) = 0;
    virtual void WaitPlayerSync(bool val) = 0;
};

} // namespace game
