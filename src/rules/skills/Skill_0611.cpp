/*
 * Walks the caster along picked cells. The use range holds the cells it can reach on foot, and the
 * fire range is taken from the target cell facing onward. V_CalcAttackPos fills the target, area
 * and hurt members, and Action finishes the effect before it starts a CastSkill move over
 * targetPosList_.
 */
#include "rules/skills/Skill_0611.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/MoveCastSkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "design/SkillDataPacket.h"

namespace game {

std::vector<MapNode> Skill_0611::V_CalcSkillUseRange(MapVector chessPos, bool /*isSimulate*/) const
{
    const CharObject& caster = *actor();
    const int extra = skillData_->SkillParam1;
    // A caster that may not move gets 0 steps; otherwise a moveSpeed of 4 with SkillParam1 2 gives
    // 6.
    const int steps = caster.CanActionMove(extra) ? caster.moveSpeed() + extra : 0;
    std::vector<MapNode> nodes =
        caster.chessFactory()->FindMovePosition(caster, chessPos, steps,
                                                skillData_->IsSkillType(SkillGameData::FLAG_CANPASSENEMY),
                                                skillData_->IsSkillType(SkillGameData::FLAG_NOLENGTHLIMIT));
    for (MapNode& node : nodes) {
        node.isSkillUseable = true;
    }
    return nodes;
}

std::vector<MapNode> Skill_0611::V_CalcSkillFireRange(MapVector chessPos, MapVector targetPos) const
{
    // MapVector::down stands for no cell picked yet; without a pick there is no way to follow, so
    // the plain fire range applies.
    const MapVector picked = actor()->activeSkillPos();
    if (picked == MapVector::down) {
        return SkillAction::V_CalcSkillFireRange(chessPos, targetPos);
    }
    // As seen from the target cell, looking one step further along the way
    // from the caster's cell to the cell picked last.
    const MapVector way = MapVector::LineDirection(chessPos, picked);
    // With the caster at (2,2), the last pick at (5,2) and the target at (4,2), the way is (1,0)
    // and the range is asked from (4,2) towards (5,2).
    return SkillAction::V_CalcSkillFireRange(targetPos, targetPos + way);
}

void Skill_0611::V_CalcAttackPos()
{
    targetPos_ = FindTargetPos();
    affectPos_ = FindAffectPos(targetPos_, GRID_TYPE::SELF, skillData_->DamageDistance, skillData_->DamageMiniDistance);
    affectObj_ = FindAffectTarget(affectPos_);
    hurtPos_.clear();
    for (const MapNode& node : affectPos_) {
        if (node.isSkillUseable) {
            hurtPos_.push_back(node.position.ToVector2());
        }
    }
    hurtList_ = affectObj_;
}

Task Skill_0611::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    MapVector way = MapVector::zero;
    UnitSkills* skills = UnitSkills::Of(*actor());
    // Without the unit's skills or this slot the way stays zero.
    if (const SkillSlot* first = skills ? skills->GetOwnSkill(indexInChar) : nullptr) {
        way = MapVector::LineDirection(first->lastCasterPos, first->lastTargetPos);
    }
    auto run = std::static_pointer_cast<MoveCastSkillAction>(MoveAction::GetMoveAction(MoveType::CastSkill, actor()));
    run->recordID = recordID;
    run->SetMoveTime(0.1f);
    if (!skillData_->ShiftSkill.empty()) {
        run->SetCastSkill(skillData_->ShiftSkill.front());
    }
    run->SetPath(*targetPosList_);
    run->SetDir(way);
    run->executor = executor;
    RoutinePtr walk = run->Start();
    co_yield std::move(walk);
}

} // namespace game
