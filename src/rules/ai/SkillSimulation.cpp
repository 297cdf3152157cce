/*
 * Works out the damage a skill row would do and prepares actions for a trial use. An estimate
 * takes the actor and row from the action, follows the row's references to the one that carries
 * the hit, builds a damage group from it and asks the target for the total. Nothing is kept
 * between calls, and a missing actor or row gives 0.
 */
#include "rules/ai/SkillSimulation.h"

#include <cmath>

#include "rules/board/CharObject.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillDamageGroup.h"
#include "design/GameData.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

// Reference chains are checked when the tables load; the cap only keeps a
// damaged table from hanging a decision.
constexpr int MaxReferenceDepth = 64;

} // namespace

const SkillGameData* SkillSimulation::FindRefSkillData(const SkillGameData* sData)
{
    // Depth runs from 0 to 64, so up to 65 rows are looked at; a longer chain or a loop falls
    // through to null.
    for (int depth = 0; sData != nullptr && depth <= MaxReferenceDepth; ++depth) {
        if (sData->RefFireRange < 1) return sData;
        sData = GameData::Instance().GetSkillData(sData->RefFireRange);
    }
    return nullptr;
}

int SkillSimulation::CalcSkillTotalDamage(const SkillGameData* sData, const CharObject& attacker,
                                          const CharObject& target)
{
    const SkillGameData* referenced = FindRefSkillData(sData);
    if (referenced == nullptr) return 0;
    // The damage formula reads the attacker only through the group.
    return target.CalTotalDamage(nullptr, SkillDamageGroup::Create(*referenced, attacker, &target));
}

// Changes the action it is handed and returns that same object, not a copy.
std::shared_ptr<SkillAction> SkillSimulation::FillActionData(std::shared_ptr<SkillAction> action, CharObject* attacker,
                                                             glm::vec2 pos, CharObject* shiftTarget,
                                                             CharObject* trigTarget, glm::vec2 /*secondPos*/)
{
    if (action == nullptr) return nullptr;
    action->SetActor(attacker);
    // lround sends halves away from zero: 2.5 becomes 3, where a plain cast would give 2.
    action->SetPos(MapVector(static_cast<int>(std::lround(pos.x)), static_cast<int>(std::lround(pos.y))));
    action->SetShiftTarget(shiftTarget);
    action->SetTriggerTarget(trigTarget);
    return action;
}

int SkillSimulation::EstimateTotalDamage(const SkillAction& action, const CharObject& target)
{
    const CharObject* attacker = action.actor();
    return attacker != nullptr ? CalcSkillTotalDamage(action.SkillData(), *attacker, target) : 0;
}

} // namespace game
