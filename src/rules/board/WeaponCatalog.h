#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class WeaponGameData;

// A weapon as the in-battle shop reads it: the base row with its prefix.
struct WeaponRecord {
    int id = 0;
    int Price = 0;
    int Rarity = 0; // 4 = unique
    bool IsShoes = false;
    bool IsConsumable = false;
    bool IsUnique = false;
    // The base ids of the components of a crafted weapon.
    std::vector<int> Units;
    int OriginalID = 0; // the id without its prefix
    int PrefixID = 0;   // the prefix row, 0 for none
    int Hero = 0;       // the hero a unique weapon belongs to, 0 = any
    int InsteadSkill = 0; // the skill slot index whose skill it replaces, below 1 none
    int InsteadSpot = 0;  // from 1: the entry of the unit row's skill list put in its place
    std::vector<int> Buff;
    int vTrueDamage = 0;
    int vHp = 0;
    int vAttackDamage = 0;
    int vAttackResistance = 0;
    int vAttackPenetration = 0;
    int vMagicDamage = 0;
    int vMagicResistance = 0;
    int vMagicPenetration = 0;
    int vLifeRecover = 0;
    int vLifeSteal = 0;
    int vAttackReflect = 0;
    int vMoveSpeed = 0;
    int vMp = 0;
    int vShield = 0;

    bool IsCrafting() const { return !Units.empty(); }
    int GetOrignalID() const { return OriginalID; }
};

// The record of a weapon row as the player data model makes it: the row's
// own values, without a prefix.
WeaponRecord WeaponRecordOf(const WeaponGameData& row);

// The weapon records of the player data model, which installs them.
class WeaponCatalog {
public:
    virtual ~WeaponCatalog() = default;

    static WeaponCatalog* Instance();
    static void SetInstance(WeaponCatalog* catalog);
    // The record of a weapon id (base id plus prefix), or null.
    static const WeaponRecord* Find(int id);

    virtual const WeaponRecord* GetItem(int id) const = 0;
    // The equipment case of the local player's record of a hero, none
    // without a record.
    virtual std::optional<int> HeroEquipCase(int /*heroID*/) const { return std::nullopt; }
    // A weapon's attack score, defence score, attack rank and defence rank
    // against an equipment case (lower is better); none without a record.
    virtual std::optional<std::array<float, 4>> WeaponScores(int /*weaponID*/, int /*equipCase*/) const
    {
        return std::nullopt;
    }

private:
    static WeaponCatalog* instance_;
};

} // namespace game
