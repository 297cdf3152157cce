/*
 * Fills the caller's table with skill classes, each keyed by the number in its class name, so key
 * 211 leads to Skill_0211.
 */
#include "rules/skills/SkillClassTables.h"

#include "rules/skills/Skill_0000.h"
#include "rules/skills/Skill_0016.h"
#include "rules/skills/Skill_0018.h"
#include "rules/skills/Skill_0211.h"
#include "rules/skills/Skill_0221.h"
#include "rules/skills/Skill_0310.h"
#include "rules/skills/Skill_0311.h"
#include "rules/skills/Skill_0521.h"
#include "rules/skills/Skill_0611.h"
#include "rules/skills/Skill_0631.h"
#include "rules/skills/Skill_0711.h"
#include "rules/skills/Skill_0731.h"
#include "rules/skills/Skill_0732.h"
#include "rules/skills/Skill_0733.h"
#include "rules/skills/Skill_0735.h"
#include "rules/skills/Skill_0736.h"
#include "rules/skills/Skill_0911.h"
#include "rules/skills/Skill_0931.h"
#include "rules/skills/Skill_10001.h"

namespace game {

// Assigning through operator[] replaces an entry that already has the same number, so where
// several functions fill one table the last to run wins. Other entries stay as they were.
void AddSequenceSkillClasses(std::map<int, SkillLogicRegistry::Entry>& table)
{
    // Write the keys without the leading zeros of the class names: C++ reads a literal such as
    // 0211 as octal, which would file the class under 137.
    table[0] = ClassEntry<Skill_0000>();
    table[16] = ClassEntry<Skill_0016>();
    table[18] = ClassEntry<Skill_0018>();
    table[211] = ClassEntry<Skill_0211>();
    table[221] = ClassEntry<Skill_0221>();
    table[310] = ClassEntry<Skill_0310>();
    table[311] = ClassEntry<Skill_0311>();
    table[521] = ClassEntry<Skill_0521>();
    table[611] = ClassEntry<Skill_0611>();
    table[631] = ClassEntry<Skill_0631>();
    table[711] = ClassEntry<Skill_0711>();
    table[731] = ClassEntry<Skill_0731>();
    table[732] = ClassEntry<Skill_0732>();
    table[733] = ClassEntry<Skill_0733>();
    table[735] = ClassEntry<Skill_0735>();
    table[736] = ClassEntry<Skill_0736>();
    table[911] = ClassEntry<Skill_0911>();
    table[931] = ClassEntry<Skill_0931>();
    table[10001] = ClassEntry<Skill_10001>();
}

} // namespace game
