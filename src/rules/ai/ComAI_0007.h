#pragma once

#include "rules/ai/ScriptedAI.h"

namespace game {

// The scripted player that the lane walker without a start cool-down: it acts in the first phase
// it is asked.
class ComAI_0007 : public ScriptedAI {
public:
    ComAI_0007(CharObject* obj, int aiIndex);
};

} // namespace game
