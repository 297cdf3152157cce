#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

// A teleport: the unit vanishes for the step time and reappears on the cell.
class MoveActionTeleport : public MoveAction {
public:
    explicit MoveActionTeleport(CharObject* unit);

protected:
    Task MoveAnim() override;
};

} // namespace game
