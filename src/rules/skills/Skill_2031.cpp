/*
 * Works out a straight lane to the target, strikes what stands in it and hands a second skill to
 * AddFollowUp. V_CalcAttackPos feeds the lane from V_CalcSkillFireRange into the unit search.
 * Action yields the effect and the damage logic before it looks the second skill up, and a derived
 * class can override AddFollowUp to queue it differently.
 */
#include "rules/skills/Skill_2031.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/skills/PatternSkillSupport.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {
constexpr int StraightLine = 11;
}

std::vector<MapNode> Skill_2031::V_CalcSkillFireRange(MapVector chessPos, MapVector targetPos) const
{
    const MapVector d = MapVector::LineDirection(chessPos, targetPos);
    // True when both parts are zero or neither is: (0,0) and the diagonal (1,1) give no lane,
    // while (0,-1) passes.
    if ((d.x == 0) == (d.y == 0)) {
        return {};
    }
    std::vector<MapNode> nodes;
    for (MapVector cell : ChessFactory::FindAttackPosition(chessPos + d, chessPos, 1, StraightLine,
                                                           MapVector::MoveDistance(chessPos, targetPos), 0)) {
        nodes.emplace_back(cell, MapVector::MoveDistance(chessPos, cell));
    }
    return nodes;
}

void Skill_2031::V_CalcAttackPos()
{
    targetPos_ = FindTargetPos();
    affectPos_ = V_CalcSkillFireRange(actor()->chessPosition, targetPos_);
    affectObj_ = FindAffectTarget(affectPos_);
    hurtPos_ = PatternSkillSupport::UsablePoints(affectPos_);
    hurtList_ = affectObj_;
}

Task Skill_2031::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);

    CharObject& caster = *actor();
    // The slot's own skills come first; the lookup by caster covers a use without a slot or a slot
    // without skills.
    UnitSkills* skills = slot && slot->unitSkills ? slot->unitSkills : UnitSkills::Of(caster);
    if (skillData_->ShiftSkill.empty() || !skills) {
        co_return;
    }
    SkillSlot* next = skills->GetSkillState(skillData_->ShiftSkill.front());
    std::shared_ptr<SkillAction> followUp = next ? next->GetAction(hurtType_) : nullptr;
    if (!followUp) {
        co_return;
    }
    // Aimed before it is queued, so the follow-up goes to the cell this use struck.
    followUp->SetPos(targetPos_);
    AddFollowUp(caster, followUp);
}

void Skill_2031::AddFollowUp(CharObject& caster, const std::shared_ptr<SkillAction>& followUp)
{
    caster.AddChainAction(executor, followUp);
}

} // namespace game
