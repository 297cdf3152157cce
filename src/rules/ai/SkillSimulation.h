#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace game {

class CharObject;
class SkillAction;
class SkillGameData;

// What a skill would do, worked out without touching the battle: the
// computer players weigh their candidates with it.
class SkillSimulation {
public:
    // The row whose damage and fire range a skill uses: RefFireRange followed
    // until a row without a reference; null when a referenced row is missing
    // (or the chain loops).
    static const SkillGameData* FindRefSkillData(const SkillGameData* sData);
    // What the referenced row's hit would take off the target after its
    // resistances; 0 without a row.
    static int CalcSkillTotalDamage(const SkillGameData* sData, const CharObject& attacker, const CharObject& target);
    // Prepares an action for a simulated use: actor, target cell (rounded to
    // the nearest cell), shift and trigger targets. Null for a missing action.
    static std::shared_ptr<SkillAction> FillActionData(std::shared_ptr<SkillAction> action, CharObject* attacker,
                                                       glm::vec2 pos, CharObject* shiftTarget, CharObject* trigTarget,
                                                       glm::vec2 secondPos);
    // The estimate the range displays ask for (who a shown skill would kill).
    static int EstimateTotalDamage(const SkillAction& action, const CharObject& target);
};

} // namespace game
