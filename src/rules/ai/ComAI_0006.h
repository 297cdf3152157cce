#pragma once

#include "rules/ai/ScriptedAI.h"

namespace game {

// The scripted player that walks first and strikes on the way: it heads for
// the nearest unit its attack may target (towers, then heroes, then any
// other), cuts its walk where the attack first reaches one, and strikes at
// once when that is where it stands.
class ComAI_0006 : public ScriptedAI {
public:
    ComAI_0006(CharObject* obj, int aiIndex);

    bool Think() override;

private:
    enum class Kind { Tower, Hero, Other };
    std::vector<const CharObject*> Attackable(Kind kind) const;
};

} // namespace game
