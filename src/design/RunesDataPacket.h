/*
 * Declares a rune row and the table type for such rows. A row is plain data whose members start at
 * zero or empty, so a bonus that nothing sets stays at 0.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A rune: bonuses, cost in rune points and the hero that may use it.
class RunesGameData : public DesignDataItem {
public:
    std::int32_t Shape = 0;
    std::int32_t Rarity = 0;
    DesignString Name;
    std::int32_t Flag = 0;
    DesignString Description;
    std::int32_t HeroID = 0;
    // Buff has no fixed length, so check its size before indexing.
    DesignArray<std::int32_t> Buff;
    std::int32_t InsteadSpot = 0;
    std::int32_t Cost = 0;
    // The v and p forms of a bonus are independent members: a rune can set vHp, pHp, both or
    // neither, and nothing here combines them.
    std::int32_t vHp = 0;
    std::int32_t pHp = 0;
    std::int32_t vAttackDamage = 0;
    std::int32_t pAttackDamage = 0;
    std::int32_t vAttackResistance = 0;
    std::int32_t pAttackResistance = 0;
    std::int32_t vAttackPenetration = 0;
    std::int32_t pAttackPenetration = 0;
    std::int32_t vMagicDamage = 0;
    std::int32_t pMagicDamage = 0;
    std::int32_t vMagicResistance = 0;
    std::int32_t pMagicResistance = 0;
    std::int32_t vMagicPenetration = 0;
    std::int32_t pMagicPenetration = 0;
    std::int32_t vRealHurt = 0;
    std::int32_t vLifeSteal = 0;
    std::int32_t vLifeRecover = 0;
    std::int32_t vAttackReflect = 0;
    std::int32_t vJumpDollor = 0;
    std::int32_t vShield = 0;
    std::int32_t pCriticalStrike = 0;
    std::int32_t Division = 0;
    std::int32_t Fusion = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class RunesDataPacket : public DesignDataTable<RunesDataPacket, RunesGameData> {
public:
    static constexpr std::string_view ClassName = "RunesDataPacket";
    static constexpr std::string_view TagName = "runes";
    static constexpr bool AutoId = false;
};

} // namespace game
