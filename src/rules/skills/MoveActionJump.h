#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

// A jump onto the one cell of its path; the leap lasts 0.56 s whatever the
// step time says.
class MoveActionJump : public MoveAction {
public:
    explicit MoveActionJump(CharObject* unit);
    static constexpr float LeapTime = 0.56f;

protected:
    Task MoveAnim() override;
};

} // namespace game
