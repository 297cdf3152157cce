/*
 * Holds one maker for the whole program in a function-local static, which Make calls for each new
 * unit.
 */
#include "rules/board/CharSkillSlots.h"

namespace game {

CharSkillSlots::Maker& CharSkillSlots::InstalledMaker()
{
    static Maker maker;
    return maker;
}

void CharSkillSlots::SetMaker(Maker maker)
{
    InstalledMaker() = std::move(maker);
}

bool CharSkillSlots::HasMaker()
{
    return static_cast<bool>(InstalledMaker());
}

std::unique_ptr<CharSkillSlots> CharSkillSlots::Make(CharObject& unit)
{
    // Tested first because calling an empty std::function throws.
    return HasMaker() ? InstalledMaker()(unit) : nullptr;
}

} // namespace game
