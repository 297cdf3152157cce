/*
 * Deals its hits directly through HitAndRecord after a timed wait, walking a hurtList_ filled
 * before Action runs.
 */
#include "rules/skills/Skill_2221.h"

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/PatternSkillSupport.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_2221::Action()
{
    CharObject& caster = *actor();
    if (skillData_->Action != 0) {
        caster.SetAnim(skillData_->Action, false, 1.0f, true);
    }
    WaitForBattleTime strike(0.5f);
    co_yield std::move(strike);
    for (CharObject* unit : hurtList_) {
        PatternSkillSupport::HitAndRecord(caster, *unit, hurtDmg_, recordID);
        // The buff follows the hit whatever its outcome; with an empty Buff list the unit takes
        // the hit alone.
        if (!skillData_->Buff.empty()) {
            unit->AddBuff(skillData_->Buff.front(), &caster);
        }
    }
}

} // namespace game
