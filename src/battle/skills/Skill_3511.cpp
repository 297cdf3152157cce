/*
 * Starts the effect, waits for the hit time, runs the damage logic to its end, and only then plays
 * the hit part of the effect. Both parts share one set of prepared data, taken before the damage.
 */
#include "battle/skills/Skill_3511.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillFx.h"
#include "battle/skills/SkillPrepareData.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_3511::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    float wait = skillData_->HitTime;
    if (skillData_->Action != 0) {
        actor()->SetAnim(skillData_->Action, false, 1.0f, true);
        // The 0.3 s stands in only for a row with an animation but no hit time. A HitTime of 0.5
        // is kept, and without an animation a HitTime of 0 stays 0.
        if (wait == 0.0f) {
            wait = 0.3f;
        }
    }
    // Two processor steps in which the beam's objects come up.
    co_yield nullptr;
    co_yield nullptr;
    WaitForBattleTime reach(wait);
    co_yield std::move(reach);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
    SkillFx::Play(effect, SkillFx::Hit, prepared);
}

} // namespace game
