/*
 * Holds the animation, jump and damage steps that skill classes combine in their own sequences.
 * They work on the use passed in and take the caster, target cell and record id from it.
 */
#include "rules/skills/SkillSteps.h"

#include "rules/board/BattleRecord.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/RecordManager.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillAction.h"
#include "design/SkillDataPacket.h"

namespace game {

void SkillSteps::Animate(const SkillAction& use)
{
    use.actor()->SetAnim(use.SkillData()->Action, false, 1.0f, false);
}

std::shared_ptr<MoveAction> SkillSteps::MakeJump(const SkillAction& use)
{
    std::shared_ptr<MoveAction> jump = MoveAction::GetMoveAction(MoveType::Jump, use.actor());
    jump->SetPath(use.TargetPos());
    jump->SetAnimType(0);
    // The jump carries the use's executor and record id, so it belongs to the same use.
    jump->executor = use.executor;
    jump->recordID = use.recordID;
    return jump;
}

void SkillSteps::Strike(const SkillAction& use, const std::vector<CharObject*>& units, DamageGroup& group,
                        bool lastToFirst, const std::function<int(const CharObject&)>& bonus)
{
    // Stays null without a battle scene or a matching record; the blows still land, only
    // unrecorded.
    BattleRecord* record = nullptr;
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        record = scene->recordManager().GetRecord(use.recordID);
    }
    CharObject& caster = *use.actor();
    // Iterates over a copy, so a blow that alters the caller's list cannot upset the loop.
    const std::vector<CharObject*> order(units);
    for (std::size_t i = 0; i < order.size(); ++i) {
        CharObject* unit = order[lastToFirst ? order.size() - 1 - i : i];
        // Asked right before the blow, so the bonus can depend on what earlier blows did.
        const int extra = bonus ? bonus(*unit) : 0;
        group.trueDamage += extra;
        const int damage = caster.DealDamage(unit, group);
        // The group is shared by all blows: true damage 10 with a bonus of 5 strikes at 15 and is
        // back at 10 for the next unit.
        group.trueDamage -= extra;
        if (record) {
            record->AddEvent(*unit, HistoryCType::Damage, damage);
        }
    }
}

} // namespace game
