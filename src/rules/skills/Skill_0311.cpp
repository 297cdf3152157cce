#include "rules/skills/Skill_0311.h"

#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillBeamLine.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0311::V_ProcessEffect()
{
    // Two battle frames for the beam's start to show, then the caster's
    // animation; the caster is not turned and there is no hit-time wait.
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    const int controlId = SkillFx::Play(effect, SkillFx::Start, prepared);
    co_yield nullptr;
    co_yield nullptr;
    SkillSteps::Animate(*this);
    if (hurtPos_.empty()) {
        co_return;
    }
    // The beam's line grows to the first unit struck.
    SkillBeamLine line;
    if (FxLine* found = SkillBeamLine::Find(controlId); found && !hurtList_.empty() && actor()) {
        line.Start(*found, *actor(), *hurtList_.front(), 5.0f, 0.25f);
    }
    WaitForBattleTime beam(0.4f);
    co_yield std::move(beam);
    SkillFx::Play(effect, SkillFx::Hit, prepared);
    line.End();
}

} // namespace game
