#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rules/board/AttackType.h"
#include "rules/board/MapVector.h"
#include "rules/board/WyObjectAction.h"

namespace game {

class CharObject;
class SkillGameData;
class SkillSlotBase;

// The skill slots of one unit, as the board uses them. The skills layer keeps
// the slots and their actions; at start the game installs the maker that gives
// every new unit its slots. A unit made without a maker holds no slots.
class CharSkillSlots {
public:
    using Maker = std::function<std::unique_ptr<CharSkillSlots>(CharObject& unit)>;

    virtual ~CharSkillSlots() = default;

    static void SetMaker(Maker maker);
    static bool HasMaker();
    // The slots of a new unit, or none without a maker.
    static std::unique_ptr<CharSkillSlots> Make(CharObject& unit);

    // Slot 0 to 5, or null outside or when empty.
    virtual SkillSlotBase* GetOwnSkill(int index) const = 0;
    // The slot kept for a skill id, made and loaded on first use; null when
    // the skill has no row.
    virtual SkillSlotBase* GetSkillState(int skillID) = 0;

    // The slot part of the stats rebuild: the six slots from the monster row
    // of the unit's current form and its summoner skills, the hero slots of
    // each form kept for the form's return. changingForm: the unit took
    // another form since the last rebuild.
    virtual void ReloadSkill(bool changingForm) = 0;
    // Slot index switches to an entry of its row's change list (-1 its own
    // skill); the unit's recompute mark is set.
    virtual void ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack) = 0;

    // Every team's turn start and end reach every slot once: cool-downs count
    // team turns. At the own team's turn start, changed skills that revert by
    // themselves get their first skill back.
    virtual void OnTeamStartTurn(int teamID) = 0;
    virtual void OnTeamEndTurn(int teamID) = 0;

    // Range displays of one step of the skill being aimed, from the cell the
    // step acts from: fills the unit's shown ranges and paints them.
    virtual void ShowSkillUseRange(SkillSlotBase& step, MapVector chessPos, bool changeColor) = 0;
    // The cells hit at the last of the marked cells.
    virtual void ShowSkillFireRange(SkillSlotBase& step, const std::vector<MapVector>& cells) = 0;

    // The normal attack's part of unit input, through a slot's prototype action.
    // Whether the action can be cast at some cell seen from `from`.
    virtual bool HasCastRange(SkillSlotBase& step, MapVector from) = 0;
    virtual bool IsCastTarget(SkillSlotBase& step, const CharObject& target) = 0;
    virtual bool IsInCastRange(SkillSlotBase& step, MapVector target) = 0;
    // Paints the action's use range seen from `from`; changeColor paints it
    // in the colours of another unit's range.
    virtual void ShowAttackUseRange(SkillSlotBase& step, MapVector from, bool changeColor) = 0;

    // Every cell a skill row would hit used from pos at any target of its use
    // range. The ranges may give cells off the board, which no bit holds.
    struct HitCells {
        // The board's cells hit, a bit each at its MapVector::GetHashCode.
        std::uint64_t board = 0;
        // Whether the ranges gave any cell at all, on the board or off it.
        bool any = false;
    };
    virtual HitCells SkillHitCells(const SkillGameData& skillData, MapVector pos) = 0;

    // A triggered use of one of this unit's slots (a buff's trigger skill):
    // the slot pays, and a copy of its action is given with actor, target
    // cell, trigger and shift targets set; null when the slot has no action.
    virtual WyObjectActionPtr TakeTriggerAction(SkillSlotBase& slot, CharObject& actor, MapVector target,
                                                CharObject* trigTarget, CharObject* shiftTarget) = 0;
    // A use of one of this unit's slots at a cell: the slot pays, and a copy
    // of its action is given with the attack type and target cell set; null
    // when the slot has no action.
    virtual WyObjectActionPtr TakeAction(SkillSlotBase& slot, AttackType type, MapVector target) = 0;
    // Whether a slot's skill may be cast on a unit (as a buff's target or
    // not), or at a cell.
    virtual bool IsCastTarget(SkillSlotBase& slot, const CharObject& obj, bool isBuffTarget) = 0;
    virtual bool IsCastPosition(SkillSlotBase& slot, MapVector pos) = 0;

private:
    static Maker& InstalledMaker();
};

} // namespace game
