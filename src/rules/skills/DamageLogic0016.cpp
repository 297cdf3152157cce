/*
 * Turns a skill row into forced movement of the units it affects. ProcessLogicTarget picks the
 * kind of move from SkillParam1 and, except for a bounce, its signed length from SkillParam2, then
 * hands a path of cells to MoveAfterDelay. The chain returned is the move's own node, so the skill
 * use waits for the move and not just for the delay; an empty chain means no move was started.
 */
#include "rules/skills/DamageLogic0016.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/Map.h"
#include "rules/board/WaitAction.h"
#include "rules/skills/DamageLogic0015.h"
#include "rules/skills/MoveAction.h"
#include "design/GameDefTypes.h"
#include "design/SkillDataPacket.h"

namespace game {

// With the caster or the unit on the target cell, the line runs from the caster to the unit; for
// the three listed ranges it follows the caster's aim; otherwise it points away from the target
// cell, hence the minus sign.
MapVector DamageLogic0016::GetLineDir(const CharObject& target) const
{
    if (self_->IsOnPosition(targetPos_) || target.IsOnPosition(targetPos_)) {
        return self_->GetFinalDirection(target);
    }
    const int range = skillData_->FireRange;
    if (range == GRID_TYPE::T || range == GRID_TYPE::LINE || range == GRID_TYPE::HORIZONTAL) {
        return self_->GetFinalDirection(targetPos_);
    }
    return -target.GetFinalDirection(targetPos_);
}

MapVector DamageLogic0016::FindBouncePos(MapVector t, MapVector d) const
{
    std::vector<MapNode> candidates;
    if (d == MapVector::zero) {
        candidates = {{t + MapVector::up, 0},
                      {t + MapVector::down, 0},
                      {t + MapVector::right, 0},
                      {t + MapVector::left, 0},
                      {t + MapVector::up + MapVector::right, 1},
                      {t + MapVector::down + MapVector::right, 1},
                      {t + MapVector::up + MapVector::left, 1},
                      {t + MapVector::down + MapVector::left, 1}};
    } else {
        // p is d turned by a quarter: for d = (1, 0) it is (0, 1), so the sideways cells rank 0,
        // the cell ahead 1, the one behind 2 and the four diagonals 3.
        const MapVector p(-d.y, d.x);
        candidates = {{t + p, 0},
                      {t - p, 0},
                      {t + d, 1},
                      {t - d, 2},
                      {t - MapVector::LineDirection(p, d), 3},
                      {t - MapVector::LineDirection(-p, d), 3},
                      {t + MapVector::LineDirection(p, d), 3},
                      {t + MapVector::LineDirection(-p, d), 3}};
    }
    Map::Sort(candidates, true);
    // Units without collision, or invisible to the caster's team, do not block a landing cell.
    const auto taken = [this](MapVector cell) {
        for (const CharObject* unit : self_->chessFactory()->CharList()) {
            if (!unit->IsStatusNoCollision() && !unit->IsInvisible(self_->ownTeamID(), false) &&
                unit->IsOnPosition(cell)) {
                return true;
            }
        }
        return false;
    };
    for (const MapNode& candidate : candidates) {
        if (candidate.position.isValid() && !taken(candidate.position)) {
            return candidate.position;
        }
    }
    // With no free neighbour the first candidate in sorted order is returned without the two
    // checks above.
    return candidates.front().position;
}

DamageLogicBase::Chain DamageLogic0016::MoveAfterDelay(CharObject* target, int type, std::vector<MapVector> path)
{
    // The wait gets a fresh node and the move is queued behind it, so the wait's executor is read
    // only after the wait has been added.
    auto wait = std::make_shared<WaitAction>(target, DistanceDelay(*target));
    wait->recordID = recordID_;
    self_->AddChainAction(QxCoroutine{}, wait);
    std::shared_ptr<MoveAction> move = MoveAction::GetMoveAction(type, target);
    move->SetPath(path);
    move->SetMovedByOther(true);
    move->recordID = recordID_;
    target->AddChainAction(wait->executor, move);
    return move->executor;
}

DamageLogicBase::Chain DamageLogic0016::ProcessLogicTarget(CharObject* target)
{
    if (target->IsStatusCantBeMoved() || target->IsMagicCantBeMoved()) {
        return std::nullopt;
    }
    const MapVector cell = target->chessPosition;
    int n = skillData_->SkillParam2;
    switch (skillData_->SkillParam1) {
    case KONCK_BACK:
    case KNOCK: {
        const bool knock = skillData_->SkillParam1 == KNOCK;
        MapVector d = GetLineDir(*target);
        if (n == 0 || (knock && n < 0) || d == MapVector::zero) {
            return std::nullopt;
        }
        // A negative length pulls: from cell (3, 3) with d = (1, 0) and n = -2, the path aims at
        // (1, 3) and is limited to 2 cells.
        if (n < 0) {
            d = -d;
            n = -n;
        }
        const std::vector<MapVector> path = DamageLogic0015::GetLinePath(cell, cell + d * n, n);
        if (path.empty()) {
            return std::nullopt;
        }
        return knock ? MoveAfterDelay(target, static_cast<int>(MoveType::Jump), {path.back()})
                     : MoveAfterDelay(target, static_cast<int>(MoveType::Dash), path);
    }
    case BOUNCE: {
        MapVector d = MapVector::LineDirection(targetPos_, cell);
        // A unit standing on the target cell has no direction from it, so the caster's cell is
        // used instead; if that gives zero too, FindBouncePos ranks the neighbours without a
        // direction.
        if (d == MapVector::zero) {
            d = MapVector::LineDirection(self_->chessPosition, cell);
        }
        return MoveAfterDelay(target, static_cast<int>(MoveType::Bounce), {FindBouncePos(cell, d)});
    }
    case DASH: {
        if (n == 0) {
            return std::nullopt;
        }
        MapVector d = MapVector::LineDirection(targetPos_, cell);
        if (d == MapVector::zero) {
            d = MapVector::LineDirection(self_->chessPosition, cell);
        }
        if (d == MapVector::zero) {
            return std::nullopt;
        }
        if (n < 0) {
            d = -d;
            n = -n;
        }
        std::vector<MapVector> path = DamageLogic0015::GetLinePath(cell, cell + d * n, n);
        if (path.empty()) {
            return std::nullopt;
        }
        // Cuts the path before the first occupied cell: a collider at index 2 leaves cells 0 and
        // 1. The knock back above makes no such check.
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (!self_->chessFactory()->GetColliderChar(path[i]).empty()) {
                path.resize(i);
                break;
            }
        }
        return MoveAfterDelay(target, static_cast<int>(MoveType::Dash), path);
    }
    default:
        return std::nullopt;
    }
}

} // namespace game
