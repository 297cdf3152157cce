#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

// A unit knocked away from an overlap, one knock-back per step.
class MoveBounceAction : public MoveAction {
public:
    // The knock-back animation played once per step.
    static constexpr int KnockbackAnim = 4;

    explicit MoveBounceAction(CharObject* unit);

protected:
    Task MoveAnim() override;
};

} // namespace game
