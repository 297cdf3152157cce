#include "rules/skills/Skill_3511.h"

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillBeamLine.h"
#include "rules/skills/SkillFx.h"
#include "engine/system/Log.h"
#include "rules/skills/SkillPrepareData.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_3511::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    const int controlId = SkillFx::Play(effect, SkillFx::Start, prepared);
    float wait = skillData_->HitTime;
    if (skillData_->Action != 0) {
        actor()->SetAnim(skillData_->Action, false, 1.0f, true);
        if (wait == 0.0f) {
            wait = 0.3f;
        }
    }
    // Two processor steps in which the beam's objects come up.
    co_yield nullptr;
    co_yield nullptr;
    // The line grows from the caster to the first unit hit. A playback
    // without it is a broken effect template; without a playback (no scene)
    // there is nothing to look for.
    SkillBeamLine line;
    if (!hurtList_.empty() && prepared && controlId >= 0 && actor()) {
        if (SkillFx::FindControlledTransform(controlId, "fxline") == nullptr) {
            engine::Log::Error("Skill_3511: the skill effect " + std::to_string(effect) + " has no \"fxline\"");
        } else if (FxLine* found = SkillBeamLine::Find(controlId)) {
            line.Start(*found, *actor(), *hurtList_.front(), 10.0f, 0.3f);
        }
    }
    WaitForBattleTime reach(wait);
    co_yield std::move(reach);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
    line.End();
    SkillFx::Play(effect, SkillFx::Hit, prepared);
}

} // namespace game
