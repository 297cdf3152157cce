/*
 * Maps the DamageLogic number of a skill row to a factory for its class. Create and IsRegistered
 * read the same table, so a new logic needs only its include and one entry in Creators.
 */
#include "rules/skills/DamageLogicRegistry.h"

#include "rules/skills/DamageLogic0001.h"
#include "rules/skills/DamageLogic0002.h"
#include "rules/skills/DamageLogic0003.h"
#include "rules/skills/DamageLogic0006.h"
#include "rules/skills/DamageLogic0014.h"
#include "rules/skills/DamageLogic0015.h"
#include "rules/skills/DamageLogic0016.h"
#include "rules/skills/DamageLogic0018.h"
#include "rules/skills/DamageLogic0020.h"
#include "rules/skills/DamageLogic0021.h"

namespace game {
namespace {

// Each Logic must be constructible from the caster's pointer and derive from DamageLogicBase, or
// the conversion to Creator does not compile.
template <class Logic>
DamageLogicRegistry::Creator Make()
{
    return [](CharObject* self) { return std::make_shared<Logic>(self); };
}

} // namespace

const std::map<int, DamageLogicRegistry::Creator>& DamageLogicRegistry::Creators()
{
    // Built on the first call and shared afterwards, so callers do not depend on static
    // initialization order.
    static const std::map<int, Creator> creators{
        {1, Make<DamageLogic0001>()},  {2, Make<DamageLogic0002>()},  {3, Make<DamageLogic0003>()},
        {6, Make<DamageLogic0006>()},  {14, Make<DamageLogic0014>()}, {15, Make<DamageLogic0015>()},
        {16, Make<DamageLogic0016>()}, {18, Make<DamageLogic0018>()}, {20, Make<DamageLogic0020>()},
        {21, Make<DamageLogic0021>()},
    };
    return creators;
}

std::shared_ptr<DamageLogicBase> DamageLogicRegistry::Create(int damageLogic, CharObject* self)
{
    const auto found = Creators().find(damageLogic);
    // 16 yields a DamageLogic0016, while 17 has no entry and yields the plain base logic, not
    // null.
    return found == Creators().end() ? std::make_shared<DamageLogicBase>(self) : found->second(self);
}

bool DamageLogicRegistry::IsRegistered(int damageLogic)
{
    return Creators().count(damageLogic) != 0;
}

} // namespace game
