/*
 * Sends an effect toward the target cell, waits out its flight and then strikes the units hit,
 * with extra physical penetration added at the start of the skill.
 */
#include "rules/skills/Skill_0221.h"

#include <cmath>

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

void Skill_0221::V_OnSkillStart()
{
    SkillAction::V_OnSkillStart();
    // Comes after the base start, so the 0.2 adds to whatever that leaves in the damage group.
    hurtDmg_.physicPenPer += 0.2f;
}

Task Skill_0221::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    // The effect flies 0.15 s per cell of straight-line distance; without an
    // effect there is nothing to wait for.
    if (prepared) {
        const MapVector offset = targetPos_ - actor()->chessPosition;
        // An offset of 3 and 4 cells is 5 cells long and flies 0.75 s. Set before Play, because
        // the player reads the record while its tracks run.
        prepared->globalDuration = std::sqrt(static_cast<float>(offset.x * offset.x + offset.y * offset.y)) * 0.15f;
    }
    SkillFx::Play(effect, SkillFx::Start, prepared);
    SkillSteps::Animate(*this);
    if (prepared) {
        // Waits for the same duration the effect was given, so the blows land as it arrives.
        WaitForBattleTime flight(prepared->globalDuration);
        co_yield std::move(flight);
    }
    SkillFx::Play(effect, SkillFx::Hit, prepared);
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, true);
    WaitForBattleTime pause(0.2f);
    co_yield std::move(pause);
}

} // namespace game
