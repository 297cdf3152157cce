/*
 * Fills the caller's table with one registry entry per skill class, keyed by skill number, and
 * keeps no state of its own.
 */
#include "rules/skills/SkillClassTables.h"

#include "rules/skills/Skill_1031.h"
#include "rules/skills/Skill_1331.h"
#include "rules/skills/Skill_1711.h"
#include "rules/skills/Skill_1911.h"
#include "rules/skills/Skill_2031.h"
#include "rules/skills/Skill_2032.h"
#include "rules/skills/Skill_2211.h"
#include "rules/skills/Skill_2221.h"
#include "rules/skills/Skill_2231.h"
#include "rules/skills/Skill_2411.h"
#include "rules/skills/Skill_2412.h"
#include "rules/skills/Skill_2603.h"
#include "rules/skills/Skill_2604.h"
#include "rules/skills/Skill_2631.h"
#include "rules/skills/Skill_2831.h"
#include "rules/skills/Skill_3511.h"
#include "rules/skills/Skill_30001.h"

namespace game {

// Assigning through the index operator replaces an entry that already has the number, so when
// several functions fill one map the last call wins. Calling this twice on the same table leaves
// the same keys.
void AddPatternSkillClasses(std::map<int, SkillLogicRegistry::Entry>& table)
{
    // The key is written by hand and nothing compares it with the class beside it. A new skill
    // needs both its include above and a line here, as ClassEntry is given the class as a template
    // argument.
    table[1031] = ClassEntry<Skill_1031>();
    table[1331] = ClassEntry<Skill_1331>();
    table[1711] = ClassEntry<Skill_1711>();
    table[1911] = ClassEntry<Skill_1911>();
    table[2031] = ClassEntry<Skill_2031>();
    table[2032] = ClassEntry<Skill_2032>();
    table[2211] = ClassEntry<Skill_2211>();
    table[2221] = ClassEntry<Skill_2221>();
    table[2231] = ClassEntry<Skill_2231>();
    table[2411] = ClassEntry<Skill_2411>();
    table[2412] = ClassEntry<Skill_2412>();
    table[2603] = ClassEntry<Skill_2603>();
    table[2604] = ClassEntry<Skill_2604>();
    table[2631] = ClassEntry<Skill_2631>();
    table[2831] = ClassEntry<Skill_2831>();
    table[3511] = ClassEntry<Skill_3511>();
    table[30001] = ClassEntry<Skill_30001>();
}

} // namespace game
