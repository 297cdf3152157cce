#pragma once

#include "rules/ai/ScriptedAI.h"

namespace game {

// The scripted player that attacks what is in range, else walks down its lane toward the enemy
// towers, then the heroes; towers show their attack on the battle screen.
class ComAI_0004 : public ScriptedAI {
public:
    ComAI_0004(CharObject* obj, int aiIndex);
};

} // namespace game
