#pragma once

#include "player/equip/EquipRules.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// What a rune gives: one bit per stat, and group bits for the screens.
struct EnumSearchRuneFlags {
    static constexpr std::uint32_t None = 0;
    static constexpr std::uint32_t zCommon = 1;
    static constexpr std::uint32_t zRare = 2;
    static constexpr std::uint32_t zEpic = 4;
    static constexpr std::uint32_t zUnique = 8;
    static constexpr std::uint32_t vHp = 16;
    static constexpr std::uint32_t pHp = 32;
    static constexpr std::uint32_t vAttackDamage = 64;
    static constexpr std::uint32_t pAttackDamage = 128;
    static constexpr std::uint32_t vAttackResistance = 256;
    static constexpr std::uint32_t pAttackResistance = 512;
    static constexpr std::uint32_t vAttackPenetration = 1024;
    static constexpr std::uint32_t pAttackPenetration = 2048;
    static constexpr std::uint32_t vMagicDamage = 4096;
    static constexpr std::uint32_t pMagicDamage = 8192;
    static constexpr std::uint32_t vMagicResistance = 16384;
    static constexpr std::uint32_t pMagicResistance = 32768;
    static constexpr std::uint32_t vMagicPenetration = 65536;
    static constexpr std::uint32_t pMagicPenetration = 131072;
    static constexpr std::uint32_t vLifeRecover = 262144;
    static constexpr std::uint32_t vLifeSteal = 524288;
    static constexpr std::uint32_t vAttackReflect = 1048576;
    static constexpr std::uint32_t vJumpDollor = 2097152;
    static constexpr std::uint32_t vTrueDamage = 4194304;
    static constexpr std::uint32_t vShield = 8388608;
    static constexpr std::uint32_t vPCriticalStrike = 16777216;
    static constexpr std::uint32_t uHp = 0x2000000;
    static constexpr std::uint32_t uAttackDamage = 0x4000000;
    static constexpr std::uint32_t uAttackResistance = 0x8000000;
    static constexpr std::uint32_t uAttackPenetration = 0x10000000;
    static constexpr std::uint32_t uMagicDamage = 0x20000000;
    static constexpr std::uint32_t uMagicResistance = 0x40000000;
    static constexpr std::uint32_t uMagicPenetration = 0x80000000;
    static constexpr std::uint32_t eHp = 0x2000000;
    static constexpr std::uint32_t eAttack = 4032;
    static constexpr std::uint32_t eMagic = 258048;
    static constexpr std::uint32_t eOther = 33292288;
    static constexpr std::uint32_t eAll = 67108800;
    static constexpr std::uint32_t zAll = 15;
    static constexpr std::uint32_t uAll = 0xFE000000;
    // The stat bits (one per ability).
    static constexpr std::uint32_t STAT_BITS = 0x1FFFFF0;
};

// One ability line of a rune: its stat bit, value and texts.
class cRuneAbility {
public:
    cRuneAbility() = default;

    // Keeps the lowest stat bit of the flag set (none: the flag stays).
    void SetAbility(std::uint32_t flags, std::int32_t value);
    // The value and the text for it; AbilityText keeps the first text.
    void UpdateAbilityValue(std::int32_t value);

    std::uint32_t AttrFlag = EnumSearchRuneFlags::None;
    std::int32_t AttrValue = 0;
    std::string AbilityText;
    std::string FormatText;
};

// The design part of a rune record.
class SingleRuneBase {
public:
    explicit SingleRuneBase(std::int32_t id) : _id(id) {}

    // Re-reads the rune row; without one the record keeps its values. The
    // flags and abilities are made afresh.
    void Reload();
    bool isQuest() const { return (_runeFlag & 1) != 0; }
    // Every non-empty term is a substring of the name.
    bool IsMatch(std::span<const std::string> terms) const;

    std::int32_t ID() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    std::int32_t Cost() const { return _cost; }
    std::int32_t Rarity() const { return _rarity; }
    std::int32_t Division() const { return _division; }
    std::int32_t Fusion() const { return _fusion; }
    std::int32_t RuneFlag() const { return _runeFlag; }
    std::int32_t Shape() const { return _shape; }
    std::int32_t UniqueHeroID() const { return _uniqueHeroID; }
    std::uint32_t AbilityFlag() const { return _abilityFlag; }
    const std::vector<cRuneAbility>& Ability() const { return _ability; }

private:
    std::int32_t _id;
    std::string _name;
    std::string _description;
    std::int32_t _cost = 0;
    std::int32_t _rarity = 0;
    std::int32_t _division = 0;
    std::int32_t _fusion = 0;
    std::int32_t _runeFlag = 0;
    std::int32_t _shape = 0;
    std::int32_t _uniqueHeroID = 0;
    std::uint32_t _abilityFlag = EnumSearchRuneFlags::None;
    std::vector<cRuneAbility> _ability;
};

// A rune record with the player's state.
class SingleRune final : public SingleRuneBase {
public:
    static constexpr float NO_FIT_SCORE = game::NO_FIT_SCORE;

    explicit SingleRune(std::int32_t id) : SingleRuneBase(id) {}

    void Clear()
    {
        Count = 0;
        IsOwned = false;
    }
    // Lower is better: the mean position, in the case's priority list, of
    // what the rune gives; NO_FIT_SCORE for a rune outside it.
    float CalRuneScore(std::int32_t equipCase) const;

    std::int32_t Count = 0;
    // Only on the temporary record the rune message builds; not kept.
    bool Lock = false;
    bool IsOwned = false;
};

// The rune catalogue and the player's rune inventory, one record per rune
// row in id order.
class ManagerRune {
public:
    static ManagerRune& Instance();
    // A catalogue of the rune table as loaded now (the process keeps one,
    // Instance; tests build their own).
    ManagerRune();

    void Init();
    // Init, when the table's ids changed, then every record re-reads its row.
    void Reload();
    void Clear();

    SingleRune* GetItem(std::int32_t id);
    const SingleRune* GetItem(std::int32_t id) const;
    const std::vector<SingleRune>& GetItems() const { return _itemList; }

    // The count the server reported; the rune is owned from then on.
    void UpdateRuneItem(const SingleRune& info);
    // Tells the server of a revealed unique rune; others send nothing.
    void RuneNotice(std::int32_t runeID) const;

private:
    std::vector<SingleRune> _itemList;
    std::vector<std::int32_t> _ids;
};

} // namespace game
