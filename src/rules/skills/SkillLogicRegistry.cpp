/*
 * Maps skill logic numbers to the makers of their actions. The table fills itself on first use,
 * and Register then adds to it or replaces entries in it.
 */
#include "rules/skills/SkillLogicRegistry.h"

#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillClassTables.h"
#include "core/Log.h"

namespace game {

std::map<int, SkillLogicRegistry::Entry>& SkillLogicRegistry::Entries()
{
    // Built inside the function, so the table exists even when a static initialiser elsewhere
    // registers first.
    static std::map<int, Entry> entries = [] {
        std::map<int, Entry> table{
            {0, ClassEntry<SkillAction>()},
        };
        AddSequenceSkillClasses(table);
        AddPatternSkillClasses(table);
        return table;
    }();
    return entries;
}

std::uint64_t SkillLogicRegistry::generation_ = 0;

void SkillLogicRegistry::Register(int logicID, Creator creator)
{
    // A number already present is overwritten, its base range mark included.
    Entries()[logicID] = Entry{std::move(creator), false};
    ++generation_;
}

std::uint64_t SkillLogicRegistry::Generation() { return generation_; }

bool SkillLogicRegistry::KeepsBaseRanges(int logicID)
{
    const auto found = Entries().find(logicID);
    // An unknown number counts as having ranges of its own, without an error line.
    return found != Entries().end() && found->second.baseRanges;
}

std::shared_ptr<SkillAction> SkillLogicRegistry::Create(int logicID, CharObject* owner)
{
    const auto found = Entries().find(logicID);
    if (found == Entries().end()) {
        Log::Error("Skill {0} not defined.", logicID);
        return nullptr;
    }
    return found->second.create(owner);
}

} // namespace game
