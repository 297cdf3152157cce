/*
 * Puts the target cell first under the MaxAffectNum cap, then plays the hits out one at a time.
 * V_CalcAttackPos fills hurtList_ in that order with two searches over the same cells. Action
 * walks the list, narrowing affectObj_ to one unit for each run of the damage logic, and may end
 * with a walk.
 */
#include "rules/skills/Skill_1711.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/PatternSkillSupport.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "design/SkillDataPacket.h"

namespace game {

void Skill_1711::V_CalcAttackPos()
{
    targetPos_ = FindTargetPos();
    affectPos_ = FindAffectPos(targetPos_);
    const auto target = std::find_if(affectPos_.begin(), affectPos_.end(),
                                     [this](const MapNode& node) { return node.position == targetPos_; });
    const int most = skillData_->MaxAffectNum;
    if (target == affectPos_.end() || most < 1) {
        affectObj_ = FindAffectTarget(affectPos_);
    } else {
        MapNode* targetNode = &*target;
        // The first search sees the target cell alone, as the other cells are marked pass-only;
        // the second search turns the marks round.
        for (MapNode& node : affectPos_) {
            node.isPassOnly = &node != targetNode;
        }
        affectObj_ = FindAffectTarget(affectPos_);
        if (static_cast<int>(affectObj_.size()) < most) {
            for (MapNode& node : affectPos_) {
                node.isPassOnly = &node == targetNode;
            }
            // With a cap of 3 and one unit found on the target cell, the second search is asked
            // for 2 more.
            const int more = most - static_cast<int>(affectObj_.size());
            for (CharObject* unit : FindAffectTarget(affectPos_, more)) {
                // A unit covering several cells can turn up in both searches; this keeps it from
                // being struck twice.
                if (std::find(affectObj_.begin(), affectObj_.end(), unit) == affectObj_.end()) {
                    affectObj_.push_back(unit);
                }
            }
        }
        // The marks serve the two searches only and must be gone before UsablePoints reads the
        // cells.
        for (MapNode& node : affectPos_) {
            node.isPassOnly = false;
        }
    }
    hurtPos_ = PatternSkillSupport::UsablePoints(affectPos_);
    hurtList_ = affectObj_;
}

Task Skill_1711::Action()
{
    CharObject& caster = *actor();
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    if (skillData_->Action != 0) {
        caster.SetAnim(skillData_->Action, false, 1.0f, true);
    }
    // One hit effect for all the units, before the first is struck.
    SkillFx::Play(effect, SkillFx::Hit, prepared);
    // MapVector::down stands for "no kill yet", so a later kill cannot replace the first cell.
    MapVector stepInto = MapVector::down;
    const std::vector<CharObject*> all = affectObj_;
    for (CharObject* unit : hurtList_) {
        // Read before the hit, so the step goes to where the unit stood even if the damage logic
        // moves it.
        const MapVector cell = unit->chessPosition;
        affectObj_ = {unit};
        Task logic = ProcessDamageLogicToEnd();
        co_yield std::move(logic);
        if (stepInto == MapVector::down && unit->isDead()) {
            stepInto = cell;
        }
        WaitForBattleTime pause(0.1f);
        co_yield std::move(pause);
    }
    // The loop left a single unit here; the full list is put back for whatever reads it after.
    affectObj_ = all;
    if (stepInto != MapVector::down) {
        std::shared_ptr<MoveAction> walk = MoveAction::GetMoveAction(MoveType::Normal, &caster);
        walk->SetPath(stepInto);
        walk->SetAnimType(0);
        walk->executor = executor;
        walk->recordID = recordID;
        RoutinePtr run = walk->Start();
        co_yield std::move(run);
    }
}

} // namespace game
