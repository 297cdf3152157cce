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

namespace {

template <class T>
SkillLogicRegistry::Creator Make()
{
    return [](CharObject* owner) -> std::shared_ptr<SkillAction> { return std::make_shared<T>(owner); };
}

} // namespace

void AddSequenceSkillClasses(std::map<int, SkillLogicRegistry::Creator>& table)
{
    table[0] = Make<Skill_0000>();
    table[16] = Make<Skill_0016>();
    table[18] = Make<Skill_0018>();
    table[211] = Make<Skill_0211>();
    table[221] = Make<Skill_0221>();
    table[310] = Make<Skill_0310>();
    table[311] = Make<Skill_0311>();
    table[521] = Make<Skill_0521>();
    table[611] = Make<Skill_0611>();
    table[631] = Make<Skill_0631>();
    table[711] = Make<Skill_0711>();
    table[731] = Make<Skill_0731>();
    table[732] = Make<Skill_0732>();
    table[733] = Make<Skill_0733>();
    table[735] = Make<Skill_0735>();
    table[736] = Make<Skill_0736>();
    table[911] = Make<Skill_0911>();
    table[931] = Make<Skill_0931>();
    table[10001] = Make<Skill_10001>();
}

} // namespace game
