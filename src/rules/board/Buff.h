#pragma once

#include <memory>
#include <vector>

#include "rules/board/AbilityType.h"
#include "rules/board/Damage.h"
#include "core/PtInt32.h"
#include "engine/core/Ref.h"

namespace game {

class BuffGameData;
class CharObject;
class EffectObject;
class SkillSlotBase;
struct MapVector;

// A timed or lasting effect on one unit: stat changes per stack, a shield, a
// skill-damage block and the status bits of its row. Only the unit's AddBuff
// makes buffs. A buff that ended stays inert in its unit's list until the
// unit's next stats rebuild drops it.
class Buff : public std::enable_shared_from_this<Buff> {
public:
    // Use Create: the buff hooks its handlers onto the owner's events, which
    // hold it while it lives.
    static std::shared_ptr<Buff> Create(int id, CharObject* owner, CharObject* caster);

    CharObject* owner() const { return owner_; }
    CharObject* caster() const { return caster_; }
    int buffID() const { return buffID_; }
    const BuffGameData* buffData() const { return buffData_; }
    int buffFlag() const { return buffFlag_; }
    int buffGroup() const { return buffGroup_; }
    int buffWeight() const { return buffWeight_; }
    int duration() const { return duration_; }
    void SetDuration(int value) { duration_ = value; }
    int durability() const { return durability_; }
    bool isBuffDie() const { return isBuffDie_; }

    int stack() const { return count_; }
    // Capped at the row's stack limit when it has one; the owner rebuilds.
    void SetStack(int value);

    void SetEvent();
    void RemoveEvent();
    // Called after every addition: shows the row's effect once, then fires
    // the skill of the buffs that trigger on being set.
    void BuffActive();
    // Ends the buff. A death (reborn true) spares buffs that survive death.
    void BuffDie(bool reborn);
    void OnTurnStart() {}
    // Counts the duration down at every team-turn end; 0 or less lasts.
    void OnTurnEnd();

    // The row's values times the stack count.
    void UpdateAbility();
    const AbilityVector& GetModifier() const { return abilityAdd_; }
    // Shield points left.
    int GetShield() const;

    // Shows or hides the buff's effects that still play (the unit hides
    // them while it is dead or hidden from the local team).
    void SetEffectShow(bool show);

    // Damage handlers, each buff's shield before its block.
    void ShieldCast(Damage& d);
    void BlockSkillDamage(Damage& d);

    // The owner's slot of the row's trigger skill, or null.
    SkillSlotBase* trigSkillSlot() const { return trigSkillSlot_; }
    // Fires the trigger skill at a cell for the unit that set it off: the
    // owner's slot pays, the owner waits for the skill and so does trigTarget.
    void InnerTrigSkill(MapVector trigPos, CharObject* trigTarget);
    void TrigSkillOnCollide(CharObject* obj);
    void TrigSkillOnMoveEnd();
    // The skill filter of the trigger kinds that name a skill.
    bool PassesSkillFilter(int skillID) const;

private:
    Buff(int id, CharObject* owner, CharObject* caster);
    // Subscribes (on) or unsubscribes the trigger handler of the row's kind.
    void HookTrigger(bool on);
    // The unit that casts the trigger skill: the owner or the caster.
    CharObject* TriggerActor() const;
    // Plays the row's effect at the places of the owner's model it names.
    void ShowEffect();
    void DestroyEffects();

    CharObject* owner_;
    CharObject* caster_;
    int buffID_;
    const BuffGameData* buffData_ = nullptr;
    int buffFlag_ = 0;
    int buffGroup_ = 0;
    int buffWeight_ = 0;
    PtInt32 count_;
    PtInt32 duration_;
    PtInt32 durability_;
    bool isBuffDie_ = false;
    bool hooked_ = false;
    AbilityVector abilityAdd_{};
    SkillSlotBase* trigSkillSlot_ = nullptr;
    // Visual only: nothing that decides the battle reads it.
    std::vector<engine::Ref<EffectObject>> effectList_;
};

using BuffPtr = std::shared_ptr<Buff>;

} // namespace game
