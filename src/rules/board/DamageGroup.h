#pragma once

#include <cstdint>
#include <vector>

#include "rules/board/AttackType.h"
#include "rules/board/DamageInfo.h"

namespace game {

// The attacker's penetration stats as a hit carries them.
struct Penetration {
    int physical = 0;
    int physicalPercent = 0;
    int magic = 0;
    int magicPercent = 0;
};

// The resistances of the struck unit that the damage formula reads.
struct Resistance {
    int physical = 0;
    int magic = 0;
};

// One hit as it leaves the attacker. Its arithmetic is part of the lockstep:
// single precision in the order written, and the rounding rules below are the
// battle's own, so they must not be "improved".
class DamageGroup {
public:
    std::vector<DamageInfo> dGroup;
    int skillID = 0;
    // Cap of the total after resistance; 0 = no cap.
    int damageLimit = 0;
    // Added to the total without resistance.
    int trueDamage = 0;
    int physicPen = 0;
    float physicPenPer = 0.0f;
    int magicPen = 0;
    float magicPenPer = 0.0f;
    AttackType attackType = AttackType::Skill;
    // The hit is reflected damage.
    bool isCounterAttack = false;

    DamageGroup() = default;
    explicit DamageGroup(const Penetration& attacker);

    // Adds to the entry of that type, or appends one (also for 0).
    void AddInfo(int val, DamageType type);
    int GetTotalTypeDamage(DamageType type) const;
    // The size of the hit before any resistance (heals use it as the amount).
    int GetBaseTotalDamage() const;

    // What the hit takes off a unit of these resistances before any shield.
    // Entries that resistance brings below 1 add nothing; the total is capped
    // but not floored.
    int CalTotalDamage(const Resistance& target) const;

    // value percent of percent: the 32-bit product (wrapping) times 0.01 in
    // single precision, then floor(p + 0.5), or floor(p - 0.5) for negative p.
    // Negative results are thus one lower than the nearest integer unless p is
    // exactly a half: every client rounds alike, and the stats rely on it.
    static int GetPercentValue(int value, int percent);
    // floor(value / d) in single precision; a divisor of 0 gives 0.
    static int GetDivideValue(int value, int devideVaule);

    // The hit the struck unit sends back: its reflection percent of this hit's
    // base total, as one true-damage entry of a skill hit.
    static DamageGroup CounterAttackGroup(const Penetration& reflector, int attackReflect, const DamageGroup& taken);

private:
    int Capped(std::int32_t sum) const;
};

} // namespace game
