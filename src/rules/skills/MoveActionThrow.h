#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

// A unit thrown onto the one cell of its path; it counts as a jump.
class MoveActionThrow : public MoveAction {
public:
    explicit MoveActionThrow(CharObject* unit);

protected:
    Task MoveAnim() override;
};

} // namespace game
