/*
 * Turns taps and drags on the board into moves, attacks and skill casts for a unit, and redraws
 * the ranges that limit them. While a skill is aimed, drags edit checkSkill; otherwise they edit
 * pathRecord, which begins with the unit's own cell. A finished path leaves through ConfirmMove,
 * and CancelMove undoes the preview. The path checks read mapMoveRange, so ShowMoveRange must have
 * filled it before a path can grow. Range changes are marked dirty and worked off later by
 * UpdateGrid.
 */
#include <algorithm>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/GridType.h"
#include "rules/board/CharSkillSlots.h"
#include "rules/board/Map.h"
#include "rules/board/SkillSlotBase.h"
#include "rules/board/BattlePlayer.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/SkillDataPacket.h"
#include "design/BuffDataPacket.h"

namespace game {

namespace {

constexpr float kDragMoveTime = 0.3f;

std::vector<MapVector> Cells(const std::vector<MapNode>& nodes)
{
    std::vector<MapVector> cells;
    cells.reserve(nodes.size());
    for (const MapNode& node : nodes) {
        cells.push_back(node.position);
    }
    return cells;
}

bool Contains(const std::vector<MapVector>& cells, MapVector pos)
{
    return std::find(cells.begin(), cells.end(), pos) != cells.end();
}

bool PlayerControl()
{
    const BattleSceneServices* scene = BattleSceneServices::Instance();
    return scene && scene->isPlayerControl();
}

} // namespace

// Does not ask whether pos touches the end of the path: OnDrag and DragAimedSkill test that
// distance themselves.
bool CharObject::CheckMovePath(const std::vector<MapVector>& vecs, MapVector pos) const
{
    return pos.isValid() && !Contains(vecs, pos) && ChessFactory::FindPosNode(mapMoveRange, pos) != nullptr;
}

// A pass-only cell may be crossed but not stopped on. Only the last cell is tested, which lets
// CalLastPath probe one cell at a time.
bool CharObject::CheckMoveEnd(const std::vector<MapVector>& vectors) const
{
    if (vectors.empty()) {
        return false;
    }
    const MapNode* node = ChessFactory::FindPosNode(mapMoveRange, vectors.back());
    return node && !node->isPassOnly;
}

// Cuts the path back to the last cell where the unit may stop. With A, B, C, D where C and D are
// pass-only, it tries D, C, then B and keeps A, B. The first cell is not tried; if no other fits,
// the path ends up empty.
void CharObject::CalLastPath(std::vector<MapVector>& vectors) const
{
    for (std::size_t x = vectors.size(); x-- > 1;) {
        if (CheckMoveEnd({vectors[x]})) {
            vectors.resize(x + 1);
            return;
        }
    }
    vectors.clear();
}

MapVector CharObject::dragPos() const
{
    return pathRecord.empty() ? chessPosition : pathRecord.back();
}

// Moves only the shown unit; chessPosition stays. The attack range is marked because it is drawn
// from dragPos, which follows the path.
void CharObject::SetDragPos(MapVector pos, bool end, float time)
{
    if (!end && chessFactory_) {
        chessFactory_->SetWalkText(this);
    }
    SetVisualPos(pos, time);
    MarkAttackRangeDirty();
}

// Replaces the whole path, even one drawn by hand, with the route GetFinalPath finds. A target
// outside the move range, or a route of fewer than two cells, cancels the plan.
void CharObject::SetPathToNode(MapVector pos)
{
    const auto found = std::find_if(mapMoveRange.begin(), mapMoveRange.end(),
                                    [pos](const MapNode& node) { return node.position == pos; });
    if (found == mapMoveRange.end()) {
        CancelMove();
        return;
    }
    const auto path = GetFinalPath(mapMoveRange, static_cast<int>(found - mapMoveRange.begin()), false);
    if (!path || path->size() < 2) {
        CancelMove();
        return;
    }
    pathRecord = Cells(*path);
    Map::Instance().SetPathGrid(pathRecord);
}

void CharObject::ConfirmMove()
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    // A path of the unit's own cell alone goes nowhere: nothing is sent.
    if (scene && pathRecord.size() >= 2) {
        // The unit's own cell is left out: A, B, C is passed on as B, C. The copy also keeps the
        // steps apart from pathRecord, which CancelMove clears below.
        const std::vector<MapVector> steps(pathRecord.begin() + 1, pathRecord.end());
        if (isAIControl) {
            scene->ReceiveMoveResponse(objID, steps);
        } else {
            scene->SendMoveRequest(objID, steps);
        }
    }
    CancelMove();
}

// The path is cleared before the attack range is marked, so dragPos is chessPosition again when
// the range is redrawn.
void CharObject::CancelMove()
{
    pathRecord.clear();
    Map::Instance().CleanDragGrid();
    if (chessFactory_) {
        chessFactory_->SetWalkText(nullptr);
    }
    SetVisualPos(chessPosition, 0.0f);
    MarkAttackRangeDirty();
}

// An aimed skill takes the tap first. Otherwise a planned path is confirmed by a tap on its end
// and replanned by a tap elsewhere; without a path, an attack is tried before a move.
void CharObject::OnClick(MapVector pos)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene) {
        return;
    }
    bool occupied = false;
    const std::vector<CharObject*> units = chessFactory_ ? chessFactory_->GetCharObjsByPos(pos) : std::vector<CharObject*>{};
    // Units that are dead, hidden or invisible to this unit's team do not count, so a tap on them
    // can still play the effect for empty ground.
    for (const CharObject* unit : units) {
        if (!unit->isDead() && !unit->IsStatusHideInfo() && !unit->IsInvisible(ownTeamID(), true)) {
            occupied = true;
        }
    }
    if (IsSkillActived()) {
        if (!ClickAimedSkill(pos)) {
            return;
        }
    } else if (scene->isPlayerControl()) {
        if (!pathRecord.empty()) {
            if (pos == pathRecord.back()) {
                if (scene->IsTutorialMatch()) {
                    if (!scene->TutorialBattleInput(pos)) {
                        return;
                    }
                    scene->TutorialWalkConfirmed();
                }
                ConfirmMove();
                return;
            }
            occupied = true;
        } else if (SkillSlotBase* attack = CanActionAttack(false) ? GetAttackSkill() : nullptr) {
            const BattlePlayer* me = BattleGlobal::Instance().MyPlayer();
            for (CharObject* unit : units) {
                // This test comes first, so an attack that accepts an own hero as its target is
                // not taken for a change of selection.
                if (SkillSlots()->IsCastTarget(*attack, *unit)) {
                    if (scene->IsTutorialMatch() && !scene->TutorialBattleInput(pos)) {
                        return;
                    }
                    CancelMove();
                    RequestAttack(pos);
                    return;
                }
                // Selecting another own hero is the battle scene's business.
                if (me && unit->GetBattlePlayer() == me && unit != scene->CurrentPlayer() && !unit->isAIControl) {
                    return;
                }
            }
        }
        SetPathToNode(pos);
        // A tap is handled as a drag that ends at once: OnDragEnd marks the end or, with fast
        // move, confirms the path.
        OnDragEnd(pos);
        if (occupied || !pathRecord.empty()) {
            return;
        }
    }
    if (!occupied) {
        scene->PlayTapEffect();
    }
}

// Returns true when OnClick should go on to its tap effect, false when the tap is used up. In
// mapSkillRange, a cell of checkSkill requests the cast and another one goes to PreUseSkill2. A
// cell only in mapSkillUseRange brings up a tip, and anywhere else cancels. Relies on OnClick
// having found a scene.
bool CharObject::ClickAimedSkill(MapVector pos)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (scene->IsTutorialMatch() && !scene->TutorialBattleInput(pos)) {
        return false;
    }
    if (ChessFactory::FindPosNode(mapSkillRange, pos)) {
        if (Contains(checkSkill, pos)) {
            activeSkillPosList.push_back(checkSkill);
            RequestSkill();
            return false;
        }
        if (!activeSkillState()) {
            CancelUseSkill(true);
            return false;
        }
        // A displacing step gets its path by dragging, so off that path only a tap on the start
        // cell goes through.
        if (IsDisplacingStep() && pos != activeChessPos()) {
            return false;
        }
        PreUseSkill2(pos);
        return true;
    }
    if (ChessFactory::FindPosNode(mapSkillUseRange, pos)) {
        SkillSlotBase* step = activeSkillState();
        BattleScreenServices* screens = BattleScreenServices::Instance();
        if (screens) {
            // The tap lies where the skill can be used from but not aimed at.
            screens->SetBigTip(GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 131));
            if (step && step->skillData()) {
                screens->SetSkillTip(step->skillData()->Tip, true);
            }
        }
        return true;
    }
    CancelUseSkill(true);
    return true;
}

// True also means that the step has skill data, which DragAimedSkill relies on when it reads the
// row.
bool CharObject::IsDisplacingStep()
{
    SkillSlotBase* step = activeSkillState();
    return step && step->skillData() && step->skillData()->IsSkillType(SkillGameData::FLAG_DISPLACE);
}

// Besides answering, this cancels the skill when no active step is left.
bool CharObject::AimedStepTakesDrag()
{
    const BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene || scene->IsTutorialMatch()) {
        return false;
    }
    if (!activeSkillState()) {
        CancelUseSkill(true);
        return false;
    }
    return IsDisplacingStep();
}

void CharObject::DragStartAimedSkill(MapVector pos)
{
    if (!AimedStepTakesDrag()) {
        return;
    }
    if (pos == activeChessPos()) {
        checkSkill = {pos};
        MarkSkillFireRangeDirty();
        return;
    }
    // Grabbing an inner cell cuts off what follows: B in A, B, C, D leaves A, B. The first and
    // last cells change nothing here.
    const auto found = std::find(checkSkill.begin(), checkSkill.end(), pos);
    if (found == checkSkill.end() || found == checkSkill.begin() || found + 1 == checkSkill.end()) {
        return;
    }
    checkSkill.erase(found + 1, checkSkill.end());
    MarkSkillFireRangeDirty();
}

void CharObject::DragAimedSkill(MapVector pos)
{
    if (!ChessFactory::FindPosNode(mapSkillRange, pos)) {
        return;
    }
    SkillSlotBase* step = activeSkillState();
    if (!step) {
        CancelUseSkill(true);
        return;
    }
    if (!IsDisplacingStep()) {
        return;
    }
    if (checkSkill.size() >= 2 && pos == checkSkill[checkSkill.size() - 2]) {
        checkSkill.pop_back();
        MarkSkillFireRangeDirty();
        return;
    }
    const SkillGameData& row = *step->skillData();
    // The size includes the start cell, so it equals the step count once pos is added. With
    // moveSpeed 3 and SkillParam1 1, a path of four cells may still grow, one of five may not.
    const bool withinLength = row.IsSkillType(SkillGameData::FLAG_NOLENGTHLIMIT) ||
                              static_cast<int>(checkSkill.size()) <= moveSpeed() + row.SkillParam1;
    if (CheckMovePath(checkSkill, pos) && withinLength && !checkSkill.empty() &&
        MapVector::MoveDistance(checkSkill.back(), pos) == 1) {
        checkSkill.push_back(pos);
        MarkSkillFireRangeDirty();
    }
}

void CharObject::DragEndAimedSkill()
{
    if (!AimedStepTakesDrag()) {
        return;
    }
    // CalLastPath leaves either an end that passes or nothing, so the body runs at most once.
    while (!CheckMoveEnd(checkSkill)) {
        CalLastPath(checkSkill);
        if (checkSkill.empty()) {
            CancelUseSkill(false);
            return;
        }
    }
    MarkSkillFireRangeDirty();
}

// A drag from the unit's own cell starts a new path, and one from a later cell of the path cuts it
// there and goes on. Starting anywhere else drops the plan.
void CharObject::OnDragStart(MapVector pos)
{
    if (IsSkillActived()) {
        DragStartAimedSkill(pos);
        return;
    }
    if (!PlayerControl() || !CanActionMove(0)) {
        return;
    }
    if (pos == chessPosition) {
        pathRecord = {pos};
        return;
    }
    const auto found = std::find(pathRecord.begin(), pathRecord.end(), pos);
    if (found != pathRecord.end() && found != pathRecord.begin()) {
        pathRecord.erase(found + 1, pathRecord.end());
        Map::Instance().SetPathGrid(pathRecord);
        SetDragPos(pos, false, kDragMoveTime);
        return;
    }
    CancelMove();
}

void CharObject::OnDrag(MapVector pos)
{
    if (IsSkillActived()) {
        DragAimedSkill(pos);
        return;
    }
    if (!PlayerControl() || pathRecord.empty()) {
        return;
    }
    const MapVector last = pathRecord.back();
    if (pathRecord.size() >= 2 && pos == pathRecord[pathRecord.size() - 2]) {
        pathRecord.pop_back();
        Map::Instance().SetPathGrid(pathRecord);
    } else if (CheckMovePath(pathRecord, pos)) {
        // This is the step count once pos is added: at moveSpeed 3, a path of three cells may take
        // a fourth. Past the limit, or when the pointer skipped a cell, SetPathToNode looks for
        // another route.
        const int steps = static_cast<int>(pathRecord.size());
        if ((moveSpeed() >= steps || IsMagicNoMoveLimit()) && MapVector::MoveDistance(last, pos) == 1) {
            pathRecord.push_back(pos);
            Map::Instance().SetPathGrid(pathRecord);
        } else {
            SetPathToNode(pos);
        }
    }
    // SetPathToNode may have cancelled the plan, hence the test for an empty path.
    if (!pathRecord.empty() && pathRecord.back() != last) {
        SetDragPos(pathRecord.back(), false, kDragMoveTime);
    }
}

// A path of one cell skips the loop and is cancelled. With fast move, an end where the unit may
// not stop cancels too; without it, CalLastPath shortens the path and the loop checks again.
void CharObject::OnDragEnd(MapVector pos)
{
    if (IsSkillActived()) {
        DragEndAimedSkill();
        return;
    }
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene || !scene->isPlayerControl()) {
        return;
    }
    const bool fastMove = scene->UseFastMove();
    while (pathRecord.size() >= 2) {
        if (CheckMoveEnd(pathRecord)) {
            if (scene->IsTutorialMatch()) {
                if (scene->TutorialBattleInput(pos)) {
                    ConfirmMove();
                    scene->TutorialStepClear();
                    return;
                }
            } else if (fastMove) {
                ConfirmMove();
                return;
            }
            // The move waits for a tap on its marked end.
            Map::Instance().SetEndDrag(pathRecord.back());
            SetDragPos(pathRecord.back(), false, kDragMoveTime);
            return;
        }
        if (fastMove) {
            break;
        }
        CalLastPath(pathRecord);
        Map::Instance().SetPathGrid(pathRecord);
    }
    CancelMove();
}

void CharObject::StartFocusThis()
{
    focusThis = true;
    const BattlePlayer* me = BattleGlobal::Instance().MyPlayer();
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (me && GetBattlePlayer() == me) {
        if (scene) {
            scene->UpdateCurrentPlayer(this);
        }
    } else {
        if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
            screens->MarkPanelDirty("Panel_battle_main");
            screens->MarkPanelDirty("Panel_battle_info");
        }
    }
    // All three are marked because UpdateGrid draws nothing for a unit out of focus.
    MarkMoveRangeDirty();
    MarkAttackRangeDirty();
    MarkSkillRangeDirty();
}

void CharObject::EndFocusThis(bool resetSkill)
{
    if (focusThis) {
        ShowMoveRange(false);
        ShowAttackRange(false);
        // The planned move is dropped here only when CancelUseSkill returns false.
        if (!CancelUseSkill(resetSkill)) {
            CancelMove();
        }
    }
    focusThis = false;
}

void CharObject::UpdateGrid()
{
    if (!focusThis || isDead()) {
        return;
    }
    if (IsSkillActived()) {
        if (skillRangeDirty || skillFireRangeDirty) {
            // Read before the flag is cleared: a change of the fire range alone does not ask for
            // the use range again.
            const bool updateUseRange = skillRangeDirty;
            skillFireRangeDirty = false;
            moveRangeDirty = false;
            attackRangeDirty = false;
            UpdateSkillRange(updateUseRange);
            skillRangeDirty = false;
        }
        return;
    }
    // Each flag is cleared before its update, so a mark made meanwhile lasts until the next call.
    // UpdateMoveRange can cause one: when it cancels a path, CancelMove marks the attack range
    // again.
    if (attackRangeDirty) {
        attackRangeDirty = false;
        UpdateAttackRange();
    }
    if (moveRangeDirty) {
        moveRangeDirty = false;
        UpdateMoveRange();
    }
}

// Hiding the range also empties mapMoveRange, after which CheckMovePath refuses every cell.
void CharObject::ShowMoveRange(bool show)
{
    if (show && chessFactory_) {
        mapMoveRange = chessFactory_->FindMovePosition(*this, moveSpeed());
        Map::Instance().SetGridAdvanced(Cells(mapMoveRange), GridType::G);
        return;
    }
    mapMoveRange.clear();
    Map::Instance().CleanGridAdvanced(GridType::G);
}

void CharObject::UpdateMoveRange()
{
    if (!BattleGlobal::Instance().IsMyControl()) {
        return;
    }
    const bool canMove = CanActionMove(0);
    ShowMoveRange(canMove);
    if (pathRecord.empty()) {
        return;
    }
    // A planned path must still fit the new range. Four cells make three steps, so a moveSpeed
    // lowered to 2 cancels it unless IsMagicNoMoveLimit holds. A cell that has left the range
    // cancels it as well.
    const int steps = static_cast<int>(pathRecord.size()) - 1;
    bool keep = canMove && (moveSpeed() >= steps || IsMagicNoMoveLimit());
    for (MapVector cell : pathRecord) {
        keep = keep && ChessFactory::FindPosNode(mapMoveRange, cell) != nullptr;
    }
    if (!keep) {
        CancelMove();
    }
}

// With checkTarget, HasCastRange must hold too, measured from the unit's real cell and not from
// dragPos.
bool CharObject::CanActionAttack(bool checkTarget) const
{
    SkillSlotBase* attack = GetAttackSkill();
    if (!attack || !attack->CanUseSkill()) {
        return false;
    }
    return !checkTarget || (SkillSlots() && SkillSlots()->HasCastRange(*attack, chessPosition));
}

// Makes its own checks and returns silently when one fails, so the caller gets no sign of a
// refused attack.
void CharObject::RequestAttack(MapVector target)
{
    SkillSlotBase* attack = CanActionAttack(false) ? GetAttackSkill() : nullptr;
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!attack || !scene || !SkillSlots()->IsInCastRange(*attack, target)) {
        return;
    }
    if (isAIControl) {
        scene->ReceiveAttackResponse(objID, target);
    } else {
        scene->SendAttackRequest(objID, target);
    }
}

// Measured from dragPos, so the range shows what could be attacked after the planned move.
void CharObject::ShowAttackRange(bool show)
{
    if (show) {
        if (SkillSlotBase* attack = GetAttackSkill()) {
            SkillSlots()->ShowAttackUseRange(*attack, dragPos(), false);
        }
        return;
    }
    Map& map = Map::Instance();
    map.CleanGridAdvanced(GridType::R);
    map.CleanGridAdvanced(GridType::ZoomRed);
    map.CleanGridAdvanced(GridType::Skull);
}

void CharObject::UpdateAttackRange()
{
    if (BattleGlobal::Instance().IsMyControl()) {
        ShowAttackRange(CanActionAttack(false));
    }
}

// Measured from the real cell. Hiding clears only EnemyAttack, which ShowAttackRange leaves alone,
// so the two displays can be hidden separately.
void CharObject::ShowOtherAttackRange(bool show)
{
    if (show) {
        if (SkillSlotBase* attack = GetAttackSkill()) {
            SkillSlots()->ShowAttackUseRange(*attack, chessPosition, true);
        }
        return;
    }
    Map::Instance().CleanGridAdvanced(GridType::EnemyAttack);
}

} // namespace game
