#pragma once

#include "rules/ai/BaseAI.h"

namespace game {

// The lighter scoring player: it weighs only moves and attacks or skills,
// and moves only after a cool-down counted in team-turn starts.
class ComAI_0010 : public BaseAI {
public:
    ComAI_0010(CharObject* obj, int aiIndex);

    bool Think() override;
    void Reset() override { --moveCooldown_; }

    // Takes the last positive AI group among the first index + 1 entries
    // (at most five) and builds its tree; the title stays.
    void ResetAIIndex(int index);
    int MoveCooldown() const { return moveCooldown_; }

private:
    bool CarryOut(int kind, const AINode& relay);

    int moveCooldown_ = 2;
};

} // namespace game
