#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

// A dash: short first steps, each step i of n lasting moveTime x ((i + 1) / n)
// squared, the last one moveTime.
class MoveActionDash : public MoveAction {
public:
    explicit MoveActionDash(CharObject* unit);

protected:
    Task MoveAnim() override;
};

} // namespace game
