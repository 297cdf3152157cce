/*
 * Chooses targets in V_CalcAttackPos, with those on the picked cell ahead of the rest, and hits
 * them one by one in that order in Action. Each hit runs its damage logic to the end before the
 * next begins, and the cell of the first unit to die becomes the goal of a closing walk.
 */
#include "rules/skills/Skill_0931.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

void Skill_0931::V_CalcAttackPos()
{
    targetPos_ = FindTargetPos();
    affectPos_ = FindAffectPos(actor()->chessPosition, skillData_->UseRange, skillData_->Distance,
                               skillData_->MiniDistance);
    const auto picked = std::find_if(affectPos_.begin(), affectPos_.end(),
                                     [this](const MapNode& node) { return node.position == targetPos_; });
    const int limit = skillData_->MaxAffectNum;
    // With the picked cell outside the area, or no limit of at least 1, no unit has precedence and
    // one plain search is enough.
    if (picked == affectPos_.end() || limit < 1) {
        affectObj_ = FindAffectTarget(affectPos_);
    } else {
        // The picked cell alone first, so its units are never crowded out.
        for (MapNode& node : affectPos_) {
            node.isPassOnly = &node != &*picked;
        }
        affectObj_ = FindAffectTarget(affectPos_);
        const int found = static_cast<int>(affectObj_.size());
        if (found < limit) {
            for (MapNode& node : affectPos_) {
                node.isPassOnly = &node == &*picked;
            }
            // With a MaxAffectNum of 3 and one unit on the picked cell, this search over the other
            // cells is asked for 2. A unit that also covers the picked cell may turn up again, so
            // known ones are passed over.
            for (CharObject* unit : FindAffectTarget(affectPos_, limit - found)) {
                if (std::find(affectObj_.begin(), affectObj_.end(), unit) == affectObj_.end()) {
                    affectObj_.push_back(unit);
                }
            }
        }
        // The flags served only the two searches; affectPos_ outlives this method and must not
        // keep them.
        for (MapNode& node : affectPos_) {
            node.isPassOnly = false;
        }
    }
    hurtPos_.clear();
    for (const MapNode& node : affectPos_) {
        if (node.isSkillUseable) {
            hurtPos_.push_back(node.position.ToVector2());
        }
    }
    hurtList_ = affectObj_;
}

Task Skill_0931::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    SkillSteps::Animate(*this);
    WaitForBattleTime animation(skillData_->HitTime);
    co_yield std::move(animation);
    // MapVector::down means that no target has fallen yet.
    MapVector pending = MapVector::down;
    // The loop runs over a copy, so changes to hurtList_ during the waits cannot disturb it.
    const std::vector<CharObject*> all = hurtList_;
    for (CharObject* unit : all) {
        // Narrowed to one unit, so that the damage logic treats this target alone.
        affectObj_ = {unit};
        // Read before the damage logic, which may leave the unit elsewhere.
        const MapVector before = unit->chessPosition;
        if (prepared) {
            HardPoints points;
            points.position = Map::MapToWorldPoint(before, 1);
            points.root = unit->root();
            prepared->targets = {points};
        }
        SkillFx::Play(effect, SkillFx::Hit, prepared);
        // To its end, hits that land later included, so that a target that
        // falls is seen fallen below.
        Task logic = ProcessDamageLogicToEnd();
        co_yield std::move(logic);
        WaitForBattleTime pause(0.1f);
        co_yield std::move(pause);
        // Only the first death counts: if the second and third targets fall, the caster walks to
        // the second one's cell.
        if (pending == MapVector::down && unit->isDead()) {
            pending = before;
        }
    }
    if (pending != MapVector::down) {
        std::shared_ptr<MoveAction> walk = MoveAction::GetMoveAction(MoveType::Normal, actor());
        walk->SetPath(pending);
        walk->SetAnimType(0);
        walk->executor = executor;
        walk->recordID = recordID;
        RoutinePtr step = walk->Start();
        co_yield std::move(step);
    }
}

} // namespace game
