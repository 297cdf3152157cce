#pragma once

#include <map>

#include "rules/skills/SkillLogicRegistry.h"

namespace game {

// The per-skill classes, by the SkillLogic number of their rows. Filled in
// once, when the registry is first used; kept as explicit calls because
// self-registering objects in a static library are dropped by the linker.

// Skills with their own action sequence, range or target selection, and the
// multi-step move-and-cast, carry and throw skills.
void AddSequenceSkillClasses(std::map<int, SkillLogicRegistry::Creator>& table);
// Strike patterns and movement, placed units, revival and target locks.
void AddPatternSkillClasses(std::map<int, SkillLogicRegistry::Creator>& table);

} // namespace game
