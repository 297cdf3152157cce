#include "rules/skills/DamageLogic0006.h"

#include "rules/board/CharObject.h"
#include "rules/skills/NormalAttack.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"

namespace game {

DamageLogicBase::Chain DamageLogic0006::ProcessLogicTarget(CharObject* target)
{
    UnitSkills* skills = UnitSkills::Of(*target);
    const SkillSlot* slot = skills ? skills->GetAttackSkill() : nullptr;
    if (!slot || !slot->actionData() || !slot->actionData()->IsCastTarget(*self_, false)) {
        return std::nullopt;
    }
    std::shared_ptr<SkillAction> attack = NormalAttack::Taunt(*target, *self_);
    if (!attack) {
        return std::nullopt;
    }
    // The forced attack is the taunted unit's own: it opens its own history
    // record rather than joining the taunt's.
    return DelayedChain(target, attack, RecordSharing::KeepOwn);
}

} // namespace game
