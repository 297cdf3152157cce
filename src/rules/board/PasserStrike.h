#pragma once

#include "rules/board/WyObjectAction.h"

namespace game {

class CharObject;
class ModelObject;

// What the units that strike passing units and stand in the scenery share.
class PasserStrike {
public:
    // Strikes a unit that made a step when the striker's normal attack can be
    // used on it now: the striker runs the attack exclusively and the passer's
    // move waits for it. The attack, or null.
    static WyObjectActionPtr StrikePasser(CharObject& striker, CharObject& passer);
    // The piece's models are drawn with the scenery, its root with the game.
    static void DrawWithScenery(ModelObject& piece);
};

} // namespace game
