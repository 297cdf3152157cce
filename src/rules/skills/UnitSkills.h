#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "rules/board/CharSkillSlots.h"
#include "rules/board/MapNode.h"
#include "rules/skills/SkillSlot.h"

namespace game {

class CharObject;

// The skill slots of one unit: six indexed slots (0 the normal attack, 1..3
// hero skills, 4 and 5 summoner skills), the slots reached by skill id
// (triggered, follow-up and referenced skills), made on first use, and the
// hero slots of each form the unit took, kept for the form's return.
class UnitSkills : public CharSkillSlots {
public:
    static constexpr int SlotCount = 6;
    static constexpr int HeroSlotCount = 3;

    // Gives every unit made from now on its slots, and the board its table
    // of skill-action classes.
    static void Install();

    explicit UnitSkills(CharObject* owner);
    UnitSkills(const UnitSkills&) = delete;
    UnitSkills& operator=(const UnitSkills&) = delete;

    CharObject* owner() const { return owner_; }
    // The slots of a unit, or null for a unit that holds none.
    static UnitSkills* Of(const CharObject& unit);

    // Fills an indexed slot; a skill without a row leaves it empty. Returns
    // the slot or null.
    SkillSlot* SetOwnSkill(int index, int skillID);
    SkillSlot* GetOwnSkill(int index) const override;
    SkillSlot* GetAttackSkill() const { return GetOwnSkill(0); }
    SkillSlot* GetHeroSkill(int index) const { return index >= 0 && index < 3 ? GetOwnSkill(index + 1) : nullptr; }
    SkillSlot* GetSummonerSkill(int index) const { return index >= 0 && index < 2 ? GetOwnSkill(index + 4) : nullptr; }
    SkillSlot* GetSkillState(int skillID) override;
    // The indexed slot holding the skill in force, or null.
    SkillSlot* GetOwnSkillState(int skillID) const;
    // The hero slots kept for a form (index k for slot k + 1), or null when
    // the form has none yet.
    const std::array<std::shared_ptr<SkillSlot>, HeroSlotCount>* FormSlots(int formID) const;

    void ReloadSkill(bool changingForm) override;
    // Sets a slot's change (-1 its own skill, n the n-th ChangeSkill entry of
    // its base row), clears the cooldown when asked and reloads every slot.
    void ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack) override;
    void ReloadAll();

    void OnTeamStartTurn(int teamID) override;
    void OnTeamEndTurn(int teamID) override;

    void ShowSkillUseRange(SkillSlotBase& step, MapVector chessPos, bool changeColor) override;
    void ShowSkillFireRange(SkillSlotBase& step, const std::vector<MapVector>& cells) override;
    bool HasCastRange(SkillSlotBase& step, MapVector from) override;
    bool IsCastTarget(SkillSlotBase& step, const CharObject& target) override;
    bool IsInCastRange(SkillSlotBase& step, MapVector target) override;
    void ShowAttackUseRange(SkillSlotBase& step, MapVector from, bool changeColor) override;
    // The cells hit at the last marked cell, as last shown.
    const std::vector<MapNode>& shownFireRange() const { return shownFireRange_; }
    HitCells SkillHitCells(const SkillGameData& skillData, MapVector pos) override;
    WyObjectActionPtr TakeTriggerAction(SkillSlotBase& slot, CharObject& actor, MapVector target,
                                        CharObject* trigTarget, CharObject* shiftTarget) override;
    WyObjectActionPtr TakeAction(SkillSlotBase& slot, AttackType type, MapVector target) override;
    bool IsCastTarget(SkillSlotBase& slot, const CharObject& obj, bool isBuffTarget) override;
    bool IsCastPosition(SkillSlotBase& slot, MapVector pos) override;
    // Makes unit the action's actor with its target cell, trigger and shift
    // targets; the same action.
    static std::shared_ptr<SkillAction> UseTrigSkill(CharObject& unit, std::shared_ptr<SkillAction> action,
                                                     MapVector target, CharObject* trigTarget,
                                                     CharObject* shiftTarget);

private:
    using SlotPtr = std::shared_ptr<SkillSlot>;

    // A loaded slot for a skill, or null when the skill has no row.
    SlotPtr MakeSlot(int skillID, int index);
    // Every distinct slot once, in order: the six, those by id, those of the
    // forms. A form's slot in use is also one of the six.
    template <class F>
    void ForEachSlot(F&& f);

    CharObject* owner_;
    std::array<SlotPtr, SlotCount> slots_;
    std::map<int, SlotPtr> slotsByID_;
    std::map<int, std::array<SlotPtr, HeroSlotCount>> formSlots_;
    std::vector<MapNode> shownFireRange_;
};

} // namespace game
