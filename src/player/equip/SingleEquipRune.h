#pragma once

#include "player/equip/ManagerRune.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A hero's rune page: 13 slots of one rune id each (0 = empty) under a cost
// budget of 26 points. Slots 0 to 2 take unique runes: a hero-bound one only
// slot 0. A page holds at most four runes of one kind, of any rarity.
class SingleEquipRune {
public:
    static constexpr std::int32_t SLOT_COUNT = 13;
    static constexpr std::int32_t MAX_POINT = 26;

    // Page `page` (from 1) of the hero, named by its number, empty.
    SingleEquipRune(std::int32_t page, std::int32_t heroID);

    // 0 for an empty slot or one outside 0 to 12.
    std::int32_t GetRuneID(std::int32_t slot) const;
    const std::array<std::int32_t, SLOT_COUNT>& equipRuneID() const { return _equipRuneID; }
    // Counts the filled slots (and keeps the count).
    std::int32_t EquipCount();
    std::int32_t EquipPonit() const { return _equipPonit; }
    const std::vector<cRuneAbility>& AbilityValue() const { return _abilityValue; }

    // In 0 to 12, unlocked by its feature and bought in the slot mask.
    bool CheckPosVaild(std::int32_t slot) const;
    // The first usable empty slot, or -1.
    std::int32_t GetEmptySlot() const;
    // The rune's cost fits the points left with the slot's rune taken out.
    bool CheckCost(std::int32_t runeID, std::int32_t slot) const;
    bool IsVaildEquip(std::int32_t runeID, std::int32_t slot) const;
    // Places the rune (a negative slot: the first usable empty one) when
    // every rule allows it; false leaves the page as it was.
    bool SetRuneID(std::int32_t slot, std::int32_t runeID);
    bool RemoveRune(std::int32_t slot);
    void ClearAllEquip();
    // How many of the first `place` slots hold the rune.
    std::int32_t GetEquipCountByRuneID(std::int32_t runeID, std::int32_t place) const;
    // Empties the lower slots of copies the player no longer owns.
    void CheckEquipVaild();
    void UpdateAbillity();
    void UpdateEquipPoint();
    // The owned runes in id order.
    static std::vector<const SingleRune*> GetRuneList();
    // Fills the page from the hero row's equip case `index`; false for a
    // hero without a row.
    bool AutoEquip(std::int32_t index);

    std::int32_t EquipHeroID() const { return _equipHeroID; }

    std::string PageName;

private:
    void Rebuild()
    {
        UpdateAbillity();
        UpdateEquipPoint();
    }

    std::int32_t _equipHeroID;
    std::array<std::int32_t, SLOT_COUNT> _equipRuneID{};
    std::int32_t _equipCount = 0;
    std::int32_t _equipPonit = MAX_POINT;
    std::vector<cRuneAbility> _abilityValue;
};

} // namespace game
