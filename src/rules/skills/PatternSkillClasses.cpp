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

namespace {
template <class C>
std::shared_ptr<SkillAction> Make(CharObject* owner)
{
    return std::make_shared<C>(owner);
}
} // namespace

void AddPatternSkillClasses(std::map<int, SkillLogicRegistry::Creator>& table)
{
    table[1031] = Make<Skill_1031>;
    table[1331] = Make<Skill_1331>;
    table[1711] = Make<Skill_1711>;
    table[1911] = Make<Skill_1911>;
    table[2031] = Make<Skill_2031>;
    table[2032] = Make<Skill_2032>;
    table[2211] = Make<Skill_2211>;
    table[2221] = Make<Skill_2221>;
    table[2231] = Make<Skill_2231>;
    table[2411] = Make<Skill_2411>;
    table[2412] = Make<Skill_2412>;
    table[2603] = Make<Skill_2603>;
    table[2604] = Make<Skill_2604>;
    table[2631] = Make<Skill_2631>;
    table[2831] = Make<Skill_2831>;
    table[3511] = Make<Skill_3511>;
    table[30001] = Make<Skill_30001>;
}

} // namespace game
