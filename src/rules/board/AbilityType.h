#pragma once

#include <array>

namespace game {

// Index of an ability vector: the stat changes that buffs, conversions and the
// stats rebuild pass around.
enum class AbilityType {
    vMaxHp = 0,
    pMaxHp = 1,
    vAttackDamage = 2,
    pAttackDamage = 3,
    vAttackResistance = 4,
    pAttackResistance = 5,
    vAttackPenetration = 6,
    pAttackPenetration = 7,
    vMagicDamage = 8,
    pMagicDamage = 9,
    vMagicResistance = 10,
    pMagicResistance = 11,
    vMagicPenetration = 12,
    pMagicPenetration = 13,
    vMoveSpeed = 14,
    vAttackReflect = 15,
    vLifeSteal = 16,
    vLifeRecover = 17,
    vShield = 18,
    vTrueDamage = 19,
    vAttackDistance = 20,
    vAttackTimes = 21,
    vMoveTimes = 22,
    vMaxMana = 23,
    vPCriticalStrike = 24,
    pCriticalDamage = 25,
    vJumpDollor = 26,
};

constexpr int AbilityTypeCount = 27;

// Single-precision values, one per AbilityType.
using AbilityVector = std::array<float, AbilityTypeCount>;

constexpr std::size_t AbilityIndex(AbilityType type)
{
    return static_cast<std::size_t>(type);
}

} // namespace game
