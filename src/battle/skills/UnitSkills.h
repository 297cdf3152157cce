#pragma once

#include <array>
#include <map>
#include <memory>

#include "battle/skills/SkillSlot.h"

namespace game {

class CharObject;

// The skill slots of one unit: six indexed slots (0 the normal attack, 1..3
// hero skills, 4 and 5 summoner skills) and the slots reached by skill id
// (triggered, follow-up and referenced skills), made on first use.
class UnitSkills {
public:
    static constexpr int SlotCount = 6;

    // Registers the slots as the unit's for as long as they live.
    explicit UnitSkills(CharObject* owner);
    ~UnitSkills();
    UnitSkills(const UnitSkills&) = delete;
    UnitSkills& operator=(const UnitSkills&) = delete;

    CharObject* owner() const { return owner_; }
    // The slots of a unit, or null for a unit that holds none.
    static UnitSkills* Of(const CharObject& unit);

    // Fills an indexed slot; a skill without a row leaves it empty. Returns
    // the slot or null.
    SkillSlot* SetOwnSkill(int index, int skillID);
    SkillSlot* GetOwnSkill(int index) const;
    SkillSlot* GetAttackSkill() const { return GetOwnSkill(0); }
    SkillSlot* GetHeroSkill(int index) const { return index >= 0 && index < 3 ? GetOwnSkill(index + 1) : nullptr; }
    SkillSlot* GetSummonerSkill(int index) const { return index >= 0 && index < 2 ? GetOwnSkill(index + 4) : nullptr; }
    // The slot kept for a skill id, made and loaded on first use; null when
    // the skill has no row.
    SkillSlot* GetSkillState(int skillID);
    // The indexed slot holding the skill in force, or null.
    SkillSlot* GetOwnSkillState(int skillID) const;

    // Sets a slot's change (-1 its own skill, n the n-th ChangeSkill entry of
    // its base row), clears the cooldown when asked and reloads every slot.
    void ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack);
    void ReloadAll();

    // Every team's turn start and end: cooldowns count team turns; at the
    // start of the owner's own team's turn, self-reverting changes revert.
    void OnTeamStartTurn(int teamID);
    void OnTeamEndTurn(int teamID);

private:
    template <class F>
    void ForEachSlot(F&& f);

    CharObject* owner_;
    std::array<std::unique_ptr<SkillSlot>, SlotCount> slots_;
    std::map<int, std::unique_ptr<SkillSlot>> slotsByID_;
};

} // namespace game
