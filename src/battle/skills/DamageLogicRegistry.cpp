/*
 * Finds the creator for a damage logic number and builds the logic object for a unit. A number
 * without an entry still yields a plain DamageLogicBase, not null, so IsRegistered is the way to
 * tell the two cases apart.
 */
#include "battle/skills/DamageLogicRegistry.h"

#include "battle/skills/DamageLogicBase.h"

namespace game {
namespace {

template <class Logic>
DamageLogicRegistry::Creator Make()
{
    return [](CharObject* self) { return std::make_shared<Logic>(self); };
}

} // namespace

const std::map<int, DamageLogicRegistry::Creator>& DamageLogicRegistry::Creators()
{
    // Built on the first call and constant from then on, so lookups share one table.
    static const std::map<int, Creator> creators{};
    return creators;
}

std::shared_ptr<DamageLogicBase> DamageLogicRegistry::Create(int damageLogic, CharObject* self)
{
    const auto found = Creators().find(damageLogic);
    return found == Creators().end() ? std::make_shared<DamageLogicBase>(self) : found->second(self);
}

bool DamageLogicRegistry::IsRegistered(int damageLogic)
{
    return Creators().count(damageLogic) != 0;
}

} // namespace game
