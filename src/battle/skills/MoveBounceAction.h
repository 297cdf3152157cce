#pragma once

#include "battle/skills/MoveAction.h"

namespace game {

// A unit knocked away from an overlap, one knock-back per step.
class MoveBounceAction : public MoveAction {
public:
    explicit MoveBounceAction(CharObject* unit);

protected:
    Task MoveAnim() override;
};

} // namespace game
