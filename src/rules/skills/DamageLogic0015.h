#pragma once

#include <vector>

#include "rules/skills/DamageLogicBase.h"

namespace game {

class MoveAction;

// The caster moves to the skill's first hit cell (jump, run, teleport,
// sprint up to, pass through, dash or swap), then the common effects follow.
// A move that cannot be made aborts the skill's task.
class DamageLogic0015 : public DamageLogicBase {
public:
    enum eMoveType { JUMP = 1, NORMAL_MOVE = 2, TELEPORT = 3, SPRINT = 4, PASS_THROUGH = 5, DASH = 6, CHANGE = 7 };

    using DamageLogicBase::DamageLogicBase;

    // The cells from `from` along the per-axis sign direction towards `to`,
    // ending where either moving coordinate reaches the target's, at the
    // board's edge or after maxLength cells.
    static std::vector<MapVector> GetLinePath(MapVector from, MapVector to, int maxLength);
    // Where a move of the kind from `from` that touches `touched` ends.
    static MapVector GetMovedPos(int kind, MapVector from, MapVector touched, int distance);

    Task ProcessLogic(std::vector<MapNode> posList, std::vector<CharObject*> targets) override;

private:
    // The caster's move of the type over the path, run inside the skill's node.
    RoutinePtr CasterMove(int type, std::vector<MapVector> path, CharObject* swapWith = nullptr);
};

} // namespace game
