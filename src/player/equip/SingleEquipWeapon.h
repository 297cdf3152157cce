#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class SingleWeapon;

// A hero's weapon page: a named list of weapon record ids, offered to the
// hero in the battle's weapon store, at most `SlotLimit` long. An id may
// stand twice (once for shoes and unique weapons), never more often than
// the player owns it.
class SingleEquipWeapon {
public:
    static constexpr std::int32_t MAX_SLOT = 12;

    // Page `page` (from 1) of the hero, named by its number, 12 slots, empty.
    SingleEquipWeapon(std::int32_t page, std::int32_t heroID);

    std::int32_t SlotLimit() const { return _slotLimit; }
    // 0 to 12 (a negative limit is 0, a larger one 12), then cuts the list.
    void SlotLimit(std::int32_t limit);
    // Drops the entries after the first SlotLimit ones.
    void CheckSlotLimit();

    std::int32_t GetEquippedCount(std::int32_t weaponID) const;
    // Entries that are variants of the base weapon (entries without a record
    // are not counted).
    std::int32_t GetEquippedUniqueCount(std::int32_t baseWeaponID) const;
    // Drops, last entry first, the entries the inventory no longer allows:
    // unknown ids, copies past the allowed two (one for shoes and unique
    // weapons) and copies past the owned count.
    void CheckEquippedList();
    // Appends without checks (the screens check first).
    void SetWeapon(std::int32_t weaponID) { EquipList.push_back(weaponID); }
    // The owned weapons in id order.
    static std::vector<const SingleWeapon*> GetWeaponList();
    // Fills the page from the hero row's equip case `index`; false (the page
    // unchanged) for a hero without a row.
    bool AutoEquip(std::int32_t index);

    std::int32_t EquipHeroID() const { return _equipHeroID; }

    std::string PageName;
    std::vector<std::int32_t> EquipList;

private:
    std::int32_t _equipHeroID;
    std::int32_t _slotLimit = MAX_SLOT;
};

} // namespace game
