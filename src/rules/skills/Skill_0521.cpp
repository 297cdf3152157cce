#include "rules/skills/Skill_0521.h"

#include "rules/board/CharObject.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/Log.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

// Links that lead back to a linking skill (a row naming itself, two rows
// naming each other) would recurse without end; the chain is cut here, the
// same on every client.
constexpr int MaxLinkDepth = 8;
int linkDepth = 0;

} // namespace

const SkillAction* Skill_0521::LinkedAction() const
{
    if (skillData_->SkillParam1 < 1) {
        return nullptr;
    }
    UnitSkills* skills = UnitSkills::Of(*actor());
    SkillSlot* linked = skills ? skills->GetSkillState(skillData_->SkillParam1) : nullptr;
    return linked ? linked->actionData().get() : nullptr;
}

template <class Test>
bool Skill_0521::AskLinked(Test&& test) const
{
    const SkillAction* linked = LinkedAction();
    if (!linked) {
        return false;
    }
    if (linkDepth >= MaxLinkDepth) {
        Log::Error("skill {0} links back to itself through SkillParam1 {1}; the link is ignored", skillData_->id,
                     skillData_->SkillParam1);
        return false;
    }
    ++linkDepth;
    const bool answer = test(*linked);
    --linkDepth;
    return answer;
}

bool Skill_0521::IsCastTarget(const CharObject& obj, bool isBuffTarget) const
{
    if (SkillAction::IsCastTarget(obj, isBuffTarget)) {
        return true;
    }
    return AskLinked([&](const SkillAction& linked) { return linked.IsCastTarget(obj, isBuffTarget); });
}

bool Skill_0521::IsAffectTarget(const CharObject& obj) const
{
    if (SkillAction::IsAffectTarget(obj)) {
        return true;
    }
    return AskLinked([&](const SkillAction& linked) { return linked.IsAffectTarget(obj); });
}

} // namespace game
