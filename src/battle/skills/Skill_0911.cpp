#include "battle/skills/Skill_0911.h"

#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillFx.h"
#include "battle/skills/SkillPrepareData.h"
#include "battle/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0911::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared.get());
    if (skillData_->Action != 0) {
        SkillSteps::Animate(*this);
        WaitForBattleTime animation(skillData_->HitTime);
        co_yield std::move(animation);
    }
    WaitForBattleTime beforeHit(0.1f);
    co_yield std::move(beforeHit);
    SkillFx::Play(effect, SkillFx::Hit, prepared.get());
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
    WaitForBattleTime afterHit(0.1f);
    co_yield std::move(afterHit);
}

} // namespace game
