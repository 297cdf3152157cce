/*
 * Widens the base use range by the caster's own cell in later steps, and moves the caster before
 * the base effect plays.
 */
#include "rules/skills/Skill_2412.h"

#include "rules/board/CharObject.h"
#include "rules/skills/PatternSkillSupport.h"
#include "design/SkillDataPacket.h"

namespace game {

std::vector<MapNode> Skill_2412::V_CalcSkillUseRange(MapVector chessPos, bool /*isSimulate*/) const
{
    std::vector<MapNode> range = SkillAction::V_CalcSkillUseRange(chessPos, false);
    const CharObject& caster = *actor();
    // MapVector::down means no earlier step has set a cell, so the plain range stands.
    if (caster.activeSkillPos() == MapVector::down) {
        return range;
    }
    for (MapNode& node : range) {
        if (node.position == caster.chessPosition) {
            node.isSkillUseable = true;
            break;
        }
    }
    return range;
}

Task Skill_2412::V_ProcessEffect()
{
    CharObject& caster = *actor();
    PatternSkillSupport::TweenModelTo(caster, targetPos_, skillData_->HitTime);
    // The board cell changes at once while the model takes HitTime, so the effect already finds
    // the caster on the target cell.
    caster.SetPos(targetPos_);
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
}

} // namespace game
