#pragma once

#include "rules/ai/ScriptedAI.h"

namespace game {

// The scripted player that attacks what is in range, else marches to the most advanced cells it
// can reach toward the enemy's side (units of other teams walk to towers,
// then heroes).
class ComAI_0099 : public ScriptedAI {
public:
    ComAI_0099(CharObject* obj, int aiIndex);
};

} // namespace game
