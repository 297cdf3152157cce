#pragma once

#include "rules/ai/ScriptedAI.h"

namespace game {

// The scripted player that attacks what is in range, heroes first, else walks toward the enemy
// heroes.
class ComAI_0005 : public ScriptedAI {
public:
    ComAI_0005(CharObject* obj, int aiIndex);
};

} // namespace game
