#include "rules/skills/SkillLogicRegistry.h"

#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillClassTables.h"
#include "core/Log.h"

namespace game {

std::map<int, SkillLogicRegistry::Creator>& SkillLogicRegistry::Creators()
{
    static std::map<int, Creator> creators = [] {
        std::map<int, Creator> table{
            {0, [](CharObject* owner) { return std::make_shared<SkillAction>(owner); }},
        };
        AddSequenceSkillClasses(table);
        AddPatternSkillClasses(table);
        return table;
    }();
    return creators;
}

void SkillLogicRegistry::Register(int logicID, Creator creator)
{
    Creators()[logicID] = std::move(creator);
}

std::shared_ptr<SkillAction> SkillLogicRegistry::Create(int logicID, CharObject* owner)
{
    const auto found = Creators().find(logicID);
    if (found == Creators().end()) {
        Log::Error("Skill {0} not defined.", logicID);
        return nullptr;
    }
    return found->second(owner);
}

} // namespace game
