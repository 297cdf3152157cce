/*
 * Walks a unit along a path as a coroutine and builds the variants of a move. GetMoveAction
 * registers the new move as the unit's curMoveAction, and IsCurrent compares against that pointer,
 * so a move replaced by a newer one stops at its next MoveCheck. V_Start clamps the path and
 * resets the step count; Action then repeats the animation, the board change and the step hook
 * until the path ends or a check fails. OnMoveEnd closes the move and works only while the move is
 * still current.
 */
#include "rules/skills/MoveAction.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "effects/EffectObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveActionChange.h"
#include "rules/skills/MoveActionDash.h"
#include "rules/skills/MoveActionJump.h"
#include "rules/skills/MoveActionTeleport.h"
#include "rules/skills/MoveActionThrow.h"
#include "rules/skills/MoveBounceAction.h"
#include "rules/skills/MoveCastSkillAction.h"
#include "rules/skills/MoveTweens.h"
#include "core/QxBreakCoroutine.h"

namespace game {

MoveAction::MoveAction(CharObject* unit)
{
    SetActor(unit);
}

MoveAction::~MoveAction()
{
    // A move made current but dropped without running must not stay the
    // unit's current move.
    if (actor() && actor()->curMoveAction == this) {
        actor()->curMoveAction = nullptr;
    }
}

void MoveAction::Install()
{
    MoveActionBase::SetMaker([](MoveType type, CharObject* unit) -> std::shared_ptr<MoveActionBase> {
        return GetMoveAction(type, unit);
    });
}

namespace {

// Installed whenever the moves are linked in, so the board's bounces work
// without a call from the battle flow.
const bool installed = (MoveAction::Install(), true);

} // namespace

std::shared_ptr<MoveAction> MoveAction::GetMoveAction(int type, CharObject* unit)
{
    // Numbers outside 0 to 7 become Normal before the cast, so -1 or 8 gives a plain walk.
    return GetMoveAction(type >= 0 && type <= 7 ? static_cast<MoveType>(type) : MoveType::Normal, unit);
}

std::shared_ptr<MoveAction> MoveAction::GetMoveAction(MoveType type, CharObject* unit)
{
    std::shared_ptr<MoveAction> move;
    switch (type) {
    case MoveType::Jump:
        move = std::make_shared<MoveActionJump>(unit);
        break;
    case MoveType::Dash:
        move = std::make_shared<MoveActionDash>(unit);
        break;
    case MoveType::Teleport:
        move = std::make_shared<MoveActionTeleport>(unit);
        break;
    case MoveType::Change:
        move = std::make_shared<MoveActionChange>(unit);
        break;
    case MoveType::CastSkill:
        move = std::make_shared<MoveCastSkillAction>(unit);
        break;
    case MoveType::Bounce:
        move = std::make_shared<MoveBounceAction>(unit);
        break;
    case MoveType::Throw:
        move = std::make_shared<MoveActionThrow>(unit);
        break;
    default:
        move = std::make_shared<MoveAction>(unit);
        break;
    }
    // The old move must end before the pointer changes: OnMoveEnd returns at once for a move that
    // is not current, which would leave its end marker up and its steps unrecorded.
    if (unit->curMoveAction) {
        unit->curMoveAction->OnMoveEnd();
    }
    // The unit holds a bare pointer while the returned shared_ptr owns the move, which is why the
    // destructor has to clear it.
    unit->curMoveAction = move.get();
    return move;
}

void MoveAction::SetPath(const std::vector<glm::vec2>& points)
{
    path_.clear();
    for (glm::vec2 point : points) {
        path_.push_back(MapVector::FromVector(point));
    }
}

bool MoveAction::IsCurrent() const
{
    return actor()->curMoveAction == this;
}

void MoveAction::V_Start()
{
    CalPathValid();
    OnMoveStart();
}

void MoveAction::CalPathValid()
{
    const int volume = Unit().volume;
    for (MapVector& cell : path_) {
        // The cell is the footprint's lowest corner, so a unit of volume 2 may stand at MAP_WIDTH
        // - 2 at most. The inner max keeps the upper bound from dropping below 0, which std::clamp
        // requires.
        cell.x = std::clamp(cell.x, 0, std::max(MapVector::MAP_WIDTH - volume, 0));
        cell.y = std::clamp(cell.y, 0, std::max(MapVector::MAP_HEIGHT - volume, 0));
    }
}

void MoveAction::OnMoveStart()
{
    index = 0;
    isWeightMove_ = Unit().IsStatusWeightMove();
    // With no path the move ends here; Action then finds no step to make and, unless animOnly is
    // set, still yields the break.
    if (path_.empty()) {
        OnMoveEnd();
        return;
    }
    if (!IsCurrent()) {
        return;
    }
    animSpeed_ = 1.0f;
    if (moveType == MoveType::Normal && Unit().isNomalUnit() && Unit().isAIControl) {
        // Half the time goes with twice the animation speed: a step of 0.25 s takes 0.125 s.
        moveTime *= 0.5f;
        animSpeed_ = 2.0f;
    }
    Unit().SetAnim(animType, true, animSpeed_, false);
    MoveTweens::CompleteAll(Unit());
    // A marker shown to the other team would give away where a hidden unit is going.
    if (!Unit().IsHiddenFromLocalTeam()) {
        endPointEffect_ =
            EffectObject::PlayEffect(EndPointEffect, Map::MapToWorldPoint(path_.back(), Unit().volume));
    }
}

// Death, the soul state and a newer move stop even a forced move; force skips only the status
// checks after them. A unit moving by itself is held by the no-move check, one moved by others by
// the two cannot-be-moved checks.
bool MoveAction::MoveCheck() const
{
    const CharObject& unit = Unit();
    if (unit.isDead() || unit.isSoul() || !IsCurrent()) {
        return false;
    }
    if (forceMove_) {
        return true;
    }
    if (!movedByOther_) {
        return !unit.IsMagicNoMove();
    }
    return !unit.IsStatusCantBeMoved() && !unit.IsMagicCantBeMoved();
}

Task MoveAction::MoveAnim()
{
    CharObject& unit = Unit();
    const MapVector cell = path_[static_cast<std::size_t>(index)];
    if (moveType == MoveType::Normal && !unit.IsHiddenFromLocalTeam()) {
        unit.PlaySound(CharObject::CharSoundType::walkSound);
    }
    unit.SetVisualPos(cell, moveTime);
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
    unit.SetVisualPos(cell, 0.0f);
}

Task MoveAction::AfterOneStep()
{
    co_return;
}

Task MoveAction::Action()
{
    bool finalMove = false;
    while (index < static_cast<int>(path_.size()) && MoveCheck()) {
        Task anim = MoveAnim();
        co_yield std::move(anim);
        // The unit may have died or received another move during the wait; the step is then
        // dropped before it touches the board or is counted.
        if (!MoveCheck()) {
            break;
        }
        finalMove = index + 1 == static_cast<int>(path_.size());
        if (!animOnly) {
            CharObject& unit = Unit();
            const MapVector cell = path_[static_cast<std::size_t>(index)];
            // Direction and distance are taken before the board change, because afterwards they
            // would be measured from the new cell.
            unit.kineticDir = MapVector::LineDirection(unit.chessPosition, cell);
            unit.kineticPower = MapVector::MoveDistance(unit.chessPosition, cell);
            if (finalMove) {
                unit.SetPos(cell);
            } else {
                unit.SetPassPos(cell, isWeightMove_);
            }
        }
        Task after = AfterOneStep();
        co_yield std::move(after);
        // Raised only after the hook, since AfterOneStep overrides read path_[index] as the cell
        // just reached.
        ++index;
    }
    if (animOnly || finalMove) {
        OnMoveEnd();
        co_return;
    }
    CharObject& unit = Unit();
    // Cut short after at least one step, the unit has only passed through its cell. For a path of
    // three stopped in the second step, index is 1 and path_[0] is made final, provided the unit
    // still stands there.
    if (index > 0 && !unit.isDead()) {
        const MapVector reached = path_[static_cast<std::size_t>(index - 1)];
        if (unit.chessPosition == reached) {
            unit.SetPos(reached);
        }
    }
    OnMoveEnd();
    // The break comes last because it aborts the node, so an OnMoveEnd placed after it would not
    // run.
    auto cutShort = std::make_shared<QxBreakCoroutine>();
    co_yield RoutinePtr(cutShort);
}

void MoveAction::OnMoveEnd()
{
    if (!IsCurrent()) {
        return;
    }
    Unit().curMoveAction = nullptr;
    if (!animOnly) {
        Unit().AddRecordData(RecordType::TotalMove, index);
    }
    // Playing the move's looping animation once more returns the model to
    // its resting animation.
    Unit().SetAnim(animType, false, 1.0f, false);
    if (endPointEffect_.IsAlive()) {
        endPointEffect_->Destroy();
    }
    endPointEffect_.Reset();
}

} // namespace game
