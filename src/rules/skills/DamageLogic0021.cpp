#include "rules/skills/DamageLogic0021.h"

#include <algorithm>

#include "rules/board/CharObject.h"
#include "rules/board/WeaponCatalog.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0021::ProcessLogicTarget(CharObject* target)
{
    const auto& equipped = target->equipWeapon;
    // Only the first occupied slot counts, even when a later one holds the
    // named weapon.
    const auto first = std::find_if(equipped.begin(), equipped.end(), [](int id) { return id != 0; });
    if (first == equipped.end()) {
        return std::nullopt;
    }
    const WeaponRecord* weapon = WeaponCatalog::Find(*first);
    if (!weapon || weapon->GetOrignalID() != skillData_->SkillParam1) {
        return std::nullopt;
    }
    int newID = skillData_->SkillParam2;
    if (!WeaponCatalog::Find(newID)) {
        if (weapon->PrefixID == 0) {
            return std::nullopt;
        }
        newID = skillData_->SkillParam2 + weapon->PrefixID;
        if (!WeaponCatalog::Find(newID)) {
            return std::nullopt;
        }
    }
    target->SetEquipWeapon(newID, static_cast<int>(first - equipped.begin()));
    // The new weapon's stats and skill replacement take effect at the unit's
    // next rebuild.
    target->MarkUpdateCharAbility();
    return std::nullopt;
}

} // namespace game
