/*
 * Moves the caster first and then runs the base damage logic on the same cells and targets.
 * SkillParam1 picks the kind of move, GetMovedPos works out where it ends and GetLinePath lists
 * the cells on the way. When no move can be made, ProcessLogic yields Break and returns, so the
 * base logic does not run.
 */
#include "rules/skills/DamageLogic0015.h"

#include <climits>
#include <cstdlib>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/MoveActionChange.h"
#include "design/SkillDataPacket.h"

namespace game {

// Lists the cells after from, up to and including to; from itself is left out. From (1,1) to (4,1)
// with room for 3 the result is (2,1), (3,1), (4,1). It is empty when there is no direction or no
// length, and ends early at the board's edge.
std::vector<MapVector> DamageLogic0015::GetLinePath(MapVector from, MapVector to, int maxLength)
{
    std::vector<MapVector> path;
    const MapVector d = MapVector::LineDirection(from, to);
    if (maxLength <= 0 || d == MapVector::zero) {
        return path;
    }
    MapVector cell = from;
    for (int i = 1;; ++i) {
        cell = cell + d;
        if (!cell.isValid()) {
            break;
        }
        path.push_back(cell);
        // Reaching the target's coordinate on an axis the way runs along is enough to stop, so the
        // path also ends when the target is not exactly on the line.
        if ((d.x != 0 && cell.x == to.x) || (d.y != 0 && cell.y == to.y) || i == maxLength) {
            break;
        }
    }
    return path;
}

// Gives the end cell without moving anything. The result can lie off the board, so callers check
// isValid.
MapVector DamageLogic0015::GetMovedPos(int kind, MapVector from, MapVector touched, int distance)
{
    MapVector d = MapVector::LineDirection(from, touched);
    switch (kind) {
    case DASH: {
        if (distance == 0 || d == MapVector::zero) {
            return from;
        }
        // A negative distance moves away from the touched cell: -2 with direction (1,0) becomes 2
        // steps along (-1,0).
        if (distance < 0) {
            d = -d;
            distance = -distance;
        }
        const std::vector<MapVector> path = GetLinePath(from, from + d * distance, distance);
        BattleSceneServices* scene = BattleSceneServices::Instance();
        MapVector reached = from;
        for (MapVector cell : path) {
            // The first occupied cell stops the dash on the cell before it. From (5,5) towards
            // (3,5), a unit on (3,5) leaves the caster on (4,5).
            if (scene && !scene->chessFactory().GetColliderChar(cell).empty()) {
                break;
            }
            reached = cell;
        }
        return reached;
    }
    case PASS_THROUGH:
        // Lands one cell beyond the touched one: from (1,1) through (5,1) to (6,1).
        return d == MapVector::zero ? from : touched + d;
    case SPRINT:
        // Stops one cell short: from (1,1) towards (5,1) at (4,1).
        return d == MapVector::zero ? from : touched - d;
    default:
        return touched;
    }
}

RoutinePtr DamageLogic0015::CasterMove(int type, std::vector<MapVector> path, CharObject* swapWith)
{
    std::shared_ptr<MoveAction> move = MoveAction::GetMoveAction(type, self_);
    move->SetPath(path);
    if (swapWith) {
        // The static cast checks nothing, so swapWith may be given only with the Change type.
        std::static_pointer_cast<MoveActionChange>(move)->SetTarget(swapWith);
    }
    // The move is started by hand instead of being queued on the unit, so it takes over this
    // logic's executor and history record.
    move->executor = executor;
    move->recordID = recordID_;
    return move->Start();
}

Task DamageLogic0015::ProcessLogic(std::vector<MapNode> posList, std::vector<CharObject*> targets)
{
    if (posList.empty()) {
        co_yield RoutinePtr(QxCoroutine::Break);
        co_return;
    }
    const MapVector dest = posList.front().position;
    const MapVector from = self_->chessPosition;
    RoutinePtr move;
    switch (skillData_->SkillParam1) {
    case JUMP:
        move = CasterMove(static_cast<int>(MoveType::Jump), {dest});
        break;
    case TELEPORT:
        move = CasterMove(static_cast<int>(MoveType::Teleport), {dest});
        break;
    case NORMAL_MOVE:
    case SPRINT:
    case PASS_THROUGH: {
        const int kind = skillData_->SkillParam1;
        const MapVector moved = kind == NORMAL_MOVE ? dest : GetMovedPos(kind, from, dest, 0);
        // Passing through a unit at the edge can give a cell off the board; move then stays null
        // and the use breaks off below.
        if (!moved.isValid()) {
            break;
        }
        std::vector<MapVector> path = GetLinePath(from, moved, INT_MAX);
        // Already being on the end cell is no failure: the empty routine stands in for the move
        // and the damage logic still follows.
        move = path.empty() ? RoutinePtr(QxCoroutine::Empty) : CasterMove(static_cast<int>(MoveType::Dash), path);
        break;
    }
    case DASH: {
        const int n = skillData_->SkillParam2;
        const MapVector moved = GetMovedPos(DASH, from, dest, n);
        if (moved.isValid()) {
            move = CasterMove(static_cast<int>(MoveType::Dash), GetLinePath(from, moved, std::abs(n)));
        }
        break;
    }
    case CHANGE:
        // Having nobody to swap with still lets the common logic run, while a swap with an invalid
        // or identical cell leaves move null and ends the use.
        if (targets.empty()) {
            move = RoutinePtr(QxCoroutine::Empty);
        } else if (CharObject* other = targets.front();
                   from.isValid() && other->chessPosition.isValid() && from != other->chessPosition) {
            move = CasterMove(static_cast<int>(MoveType::Change), {other->chessPosition}, other);
        }
        break;
    default:
        break;
    }
    if (!move) {
        co_yield RoutinePtr(QxCoroutine::Break);
        co_return;
    }
    // Yielded before the base task is made, so the damage logic starts from the caster's position
    // after the move. The lists are moved away only here, after their last use.
    co_yield std::move(move);
    Task common = DamageLogicBase::ProcessLogic(std::move(posList), std::move(targets));
    co_yield std::move(common);
}

} // namespace game
