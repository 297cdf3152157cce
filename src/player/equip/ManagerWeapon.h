#pragma once

#include "rules/board/WeaponCatalog.h"
#include "player/equip/EquipRules.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a weapon gives, for the screens' filters and the automatic loadout.
struct EnumSearchWeaponFlags {
    static constexpr std::uint32_t None = 0;
    static constexpr std::uint32_t zCommon = 1;
    static constexpr std::uint32_t zRare = 2;
    static constexpr std::uint32_t zEpic = 4;
    static constexpr std::uint32_t zUnique = 8;
    static constexpr std::uint32_t vHp = 16;
    static constexpr std::uint32_t vMp = 32;
    static constexpr std::uint32_t vAttackDamage = 64;
    static constexpr std::uint32_t vAttackResistance = 128;
    static constexpr std::uint32_t vAttackPenetration = 256;
    static constexpr std::uint32_t vMagicDamage = 512;
    static constexpr std::uint32_t vMagicResistance = 1024;
    static constexpr std::uint32_t vMagicPenetration = 2048;
    static constexpr std::uint32_t vMoveSpeed = 4096;
    static constexpr std::uint32_t vLifeRecover = 8192;
    static constexpr std::uint32_t vLifeSteal = 16384;
    static constexpr std::uint32_t vAttackReflect = 32768;
    static constexpr std::uint32_t vTrueDamage = 65536;
    static constexpr std::uint32_t vShield = 131072;
    static constexpr std::uint32_t eAttack = 0x10000000;
    static constexpr std::uint32_t eMagic = 0x20000000;
    static constexpr std::uint32_t eLife = 0x40000000;
    static constexpr std::uint32_t eOther = 0x80000000;
    static constexpr std::uint32_t zAll = 15;
    static constexpr std::uint32_t vAll = 262128;
    static constexpr std::uint32_t eAll = 0xF0000000;
};

// The design part of a weapon record: the weapon row with its prefix row
// added, and the search flags and ability lines made from them.
class SingleWeaponBase {
public:
    SingleWeaponBase(std::int32_t weaponID, std::int32_t prefixID);

    // Re-reads the rows (after each design load); the flags and lines are
    // made afresh, so a second reload gives what the first gave.
    void Reload();
    // Every term matches: a substring of the name, the prefix or the bound
    // hero's name, or a price test ("15", ">15", "<15", "10~20").
    bool IsMatch(std::span<const std::string> terms) const;

    bool IsShoes() const;
    bool IsQuest() const;
    bool IsConsumable() const;
    bool IsUnique() const;
    bool IsCrafting() const { return !_record.Units.empty(); }
    std::int32_t GetOrignalID() const { return _weaponID; }
    // "{0} {1}" of the prefix and the name.
    std::string FullName() const;

    std::int32_t ID() const { return _record.id; }
    std::int32_t PrefixIDGiven() const { return _prefixID; }
    std::uint32_t AbilityFlag() const { return _abilityFlag; }
    const std::string& AbilityText() const { return _abilityText; }
    const std::string& Name() const { return _name; }
    const std::string& Prefix() const { return _prefix; }
    std::int32_t PrefixID() const { return _record.PrefixID; }
    std::int32_t Shape() const { return _shape; }
    std::int32_t Price() const { return _record.Price; }
    std::int32_t Rarity() const { return _record.Rarity; }
    std::int32_t Hero() const { return _record.Hero; }
    std::int32_t Division() const { return _division; }
    std::int32_t Fusion() const { return _fusion; }
    const std::string& Description() const { return _description; }
    std::int32_t WeaponFlag() const { return _weaponFlag; }
    // The values the battle reads (stats, skill replacement, buffs, parts).
    const WeaponRecord& Record() const { return _record; }

protected:
    std::int32_t _weaponID;
    std::int32_t _prefixID;

private:
    void BuildAbilities();

    WeaponRecord _record;
    std::uint32_t _abilityFlag = EnumSearchWeaponFlags::None;
    std::string _abilityText;
    std::string _name;
    std::string _prefix;
    std::string _description;
    std::int32_t _shape = 0;
    std::int32_t _division = 0;
    std::int32_t _fusion = 0;
    std::int32_t _weaponFlag = 0;
};

// A weapon record with the player's state: how many are owned, the server's
// lock flag and whether it is fusion material.
class SingleWeapon final : public SingleWeaponBase {
public:
    // The score of a weapon that does not fit a case, and its rank.
    static constexpr float NO_FIT_SCORE = game::NO_FIT_SCORE;
    static constexpr std::int32_t NO_FIT_RANK = 2147483647;

    SingleWeapon(std::int32_t weaponID, std::int32_t prefixID);

    std::int32_t Count() const { return _count; }
    // Ordinary weapons and a unique weapon's first variant become fusion
    // material once counted; the setter never takes it away.
    void Count(std::int32_t count);
    bool isFusible() const { return _isFusible; }
    bool Lock() const { return _lock; }
    void Lock(bool lock) { _lock = lock; }
    void Clear();
    // An unprefixed record's own count, else the nine variants' together.
    std::int32_t GetTotalCount() const;

    // Lower is better: the mean position, in the case's priority list, of
    // the stats the weapon gives; NO_FIT_SCORE for a weapon outside it.
    float CalWeaponScore(std::int32_t equipCase, std::int32_t equipType, bool shoes) const;
    // The 0-based position of the first listed stat the weapon gives.
    std::int32_t GetAbRank(std::int32_t equipCase, std::int32_t equipType) const;

private:
    std::int32_t _count = 0;
    bool _lock = false;
    bool _isFusible = false;
};

// The weapon catalogue and the player's weapon inventory: one record per
// weapon row, nine prefixed variants (ids W + 1 to W + 9) for a unique row W,
// in id order. It is also the board's weapon catalogue while installed.
class ManagerWeapon {
public:
    static ManagerWeapon& Instance();
    // A catalogue of the weapon table as loaded now, reloaded (the process
    // keeps one, Instance; tests build their own).
    ManagerWeapon();
    ~ManagerWeapon();
    ManagerWeapon(const ManagerWeapon&) = delete;
    ManagerWeapon& operator=(const ManagerWeapon&) = delete;

    // Rebuilds the records from the weapon table. A row on one of the nine
    // ids after a unique row would break the id order: it is left out, logged.
    void Init();
    // Init, when the table's rows changed, then every record re-reads its rows.
    void Reload();
    // The player's part of every record is forgotten.
    void Clear();

    SingleWeapon* GetItem(std::int32_t id);
    const SingleWeapon* GetItem(std::int32_t id) const;
    const std::vector<SingleWeapon>& GetItems() const { return _itemList; }
    std::vector<SingleWeapon>& GetItems() { return _itemList; }

    bool isWeaponUseful(std::int32_t weaponID, std::int32_t heroID) const;
    bool isUniqueUseful(std::int32_t weaponID, std::int32_t heroID) const;
    // The first owned variant (prefix 1 to 9) of a unique weapon, or 0.
    std::int32_t GetUniqueWeaponID(std::int32_t baseID) const;
    // Tells the server of a revealed unique weapon; others send nothing.
    void WeaponNotice(std::int32_t weaponID) const;

    std::int32_t SupportWeaponID() const { return _supportWeaponID; }
    void SupportWeaponID(std::int32_t id) { _supportWeaponID = id; }
    // The support weapon the server last heard of: the one its player-state
    // message brought, or the one sent to it since.
    std::int32_t ServerSupportWeaponID() const { return _serverSupportWeaponID; }
    void ServerSupportWeaponID(std::int32_t id) { _serverSupportWeaponID = id; }
    // The player lends another weapon (a rent slot's drop): kept, and the
    // server told at once.
    void ChooseSupportWeapon(std::int32_t id);
    // Tells the server the support weapon (request 327, type 7, parameter 3)
    // unless it holds that one already; screens with a rent slot call it on
    // every redraw, so a weapon set elsewhere reaches the server too.
    void SendSupportWeapon();

    // Makes this catalogue the one the board prices and equips from.
    void InstallAsBattleCatalog();
    void UninstallBattleCatalog();

private:
    class BattleCatalog final : public WeaponCatalog {
    public:
        explicit BattleCatalog(const ManagerWeapon& owner) : owner_(owner) {}
        const WeaponRecord* GetItem(int id) const override;
        std::optional<int> HeroEquipCase(int heroID) const override;
        std::optional<std::array<float, 4>> WeaponScores(int weaponID, int equipCase) const override;

    private:
        const ManagerWeapon& owner_;
    };

    const SingleWeapon* Find(std::int32_t id) const;

    std::vector<SingleWeapon> _itemList;
    std::int32_t _supportWeaponID = 0;
    std::int32_t _serverSupportWeaponID = 0;
    // The rows Init last read (id and rarity), to tell a changed table.
    std::vector<std::pair<std::int32_t, std::int32_t>> _rows;
    BattleCatalog _catalog{*this};
};

// The process's weapon catalogue, re-read from the design data as loaded
// now, as the board's while this lives (the one before comes back after):
// the battle tools play with it.
class ScopedBattleWeapons {
public:
    ScopedBattleWeapons();
    ~ScopedBattleWeapons();
    ScopedBattleWeapons(const ScopedBattleWeapons&) = delete;
    ScopedBattleWeapons& operator=(const ScopedBattleWeapons&) = delete;

private:
    WeaponCatalog* previous_;
};

} // namespace game
