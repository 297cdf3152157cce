/*
 * Keeps the one installed player and forwards playback to it. The pointer is not owned, so whoever
 * installs a player must keep it alive until another, or null, is set.
 */
#include "battle/skills/SkillFx.h"

namespace game {

SkillFx* SkillFx::instance_ = nullptr;

SkillFx* SkillFx::Instance()
{
    return instance_;
}

void SkillFx::SetInstance(SkillFx* fx)
{
    instance_ = fx;
}

int SkillFx::Play(int identify, Condition condition, const SkillPrepareData* prepareData)
{
    // An effect number of 0 is a normal case, so callers can pass a row's value on without testing
    // it.
    if (identify <= 0 || !instance_) {
        return -1;
    }
    return instance_->V_Play(identify, condition, prepareData);
}

} // namespace game
