/*
 * Leaves the given creator table as it is, adding no entries.
 */
#include "battle/skills/SkillClassTables.h"

namespace game {

void AddSequenceSkillClasses(std::map<int, SkillLogicRegistry::Creator>& table)
{
    (void)table;
}

} // namespace game
