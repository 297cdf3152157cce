/*
 * Holds the arithmetic of a hit: entries are gathered by damage type, then totalled with or
 * without the target's resistances. Integer sums and products wrap at 32 bits, while resistance,
 * percent and division steps run in single precision with explicit rounding. Reflected hits are
 * built from the base total of the hit taken.
 */
#include "rules/board/DamageGroup.h"

#include <cmath>

#include "rules/board/BattleArithmetic.h"
#include "core/Log.h"

namespace game {

using BattleArithmetic::TruncateToInt32;
using BattleArithmetic::WrapAdd;
using BattleArithmetic::WrapMultiply;

namespace {

// Whole percent to a fraction, both steps in single precision.
float PercentToFraction(int percent)
{
    return static_cast<float>(percent) * 0.01f;
}

// One entry against one resistance. A resistance of 0 or below is never
// reduced, so a negative resistance raises the damage.
int ResistedEntry(std::int32_t attVal, int resist, float penPer, int pen)
{
    float c = static_cast<float>(resist);
    if (resist >= 1) {
        // The percentage applies before the flat part: resistance 50 with 0.2 and 10 leaves 50 *
        // 0.8 - 10 = 30, so an entry of 100 deals 70. Stopping at 0 keeps penetration from adding
        // damage.
        c = c * (1.0f - penPer) - static_cast<float>(pen);
        if (c < 0.0f) {
            c = 0.0f;
        }
    }
    return TruncateToInt32(std::floor(static_cast<float>(attVal) - c + 0.5f));
}

} // namespace

DamageGroup::DamageGroup(const Penetration& attacker)
    : physicPen(attacker.physical),
      physicPenPer(PercentToFraction(attacker.physicalPercent)),
      magicPen(attacker.magic),
      magicPenPer(PercentToFraction(attacker.magicPercent))
{
}

void DamageGroup::AddInfo(int val, DamageType type)
{
    // Merging keeps one entry per type, so resistance is subtracted once from the sum and not from
    // each added part.
    for (DamageInfo& info : dGroup) {
        if (info.type == type) {
            info = info + val;
            return;
        }
    }
    dGroup.push_back({val, type});
}

int DamageGroup::Capped(std::int32_t sum) const
{
    // The cap comes before the floor, so a negative limit ends as 0.
    if (damageLimit != 0 && sum > damageLimit) {
        sum = damageLimit;
    }
    return sum < 0 ? 0 : sum;
}

int DamageGroup::GetTotalTypeDamage(DamageType type) const
{
    std::int32_t sum = 0;
    for (const DamageInfo& info : dGroup) {
        if (info.type == type) {
            sum = WrapAdd(sum, info.attVal);
        }
    }
    return Capped(sum);
}

int DamageGroup::GetBaseTotalDamage() const
{
    std::int32_t sum = 0;
    for (const DamageInfo& info : dGroup) {
        sum = WrapAdd(sum, info.attVal);
    }
    return Capped(WrapAdd(sum, trueDamage));
}

int DamageGroup::CalTotalDamage(const Resistance& target) const
{
    std::int32_t sum = 0;
    for (const DamageInfo& info : dGroup) {
        int dealt = 0;
        switch (info.type) {
        case DamageType::Physical:
            dealt = ResistedEntry(info.attVal, target.physical, physicPenPer, physicPen);
            break;
        case DamageType::Magic:
            dealt = ResistedEntry(info.attVal, target.magic, magicPenPer, magicPen);
            break;
        case DamageType::Real:
            dealt = info.attVal;
            break;
        default:
            break;
        }
        // Entries are dropped one by one, so a well resisted one does not eat into the others:
        // physical 30 against 50 counts as 0, and a Real entry of 10 still deals 10.
        if (dealt >= 1) {
            sum = WrapAdd(sum, dealt);
        }
    }
    std::int32_t total = WrapAdd(trueDamage, sum);
    if (damageLimit != 0 && total > damageLimit) {
        total = damageLimit;
    }
    return total;
}

int DamageGroup::GetPercentValue(int value, int percent)
{
    // 33 at 10 percent gives 3.3 and so 3; -33 gives -3.3, and floor(-3.8) is -4.
    const float p = static_cast<float>(WrapMultiply(value, percent)) * 0.01f;
    return TruncateToInt32(p >= 0.0f ? std::floor(p + 0.5f) : std::floor(p - 0.5f));
}

int DamageGroup::GetDivideValue(int value, int devideVaule)
{
    if (devideVaule == 0) {
        Log::Error("division of {0} by 0 in a battle value; 0 is used", value);
        return 0;
    }
    // Floors towards minus infinity: -7 by 2 gives -4, where integer division would give -3.
    return TruncateToInt32(std::floor(static_cast<float>(value) / static_cast<float>(devideVaule)));
}

DamageGroup DamageGroup::CounterAttackGroup(const Penetration& reflector, int attackReflect, const DamageGroup& taken)
{
    DamageGroup reflected(reflector);
    reflected.isCounterAttack = true;
    // The taken total is capped but not yet reduced by resistance. Reflecting 25 percent of 50
    // gives 12.5, rounded to 13; as a Real entry it then ignores resistance.
    const float q = static_cast<float>(WrapMultiply(attackReflect, taken.GetBaseTotalDamage())) * 0.01f;
    reflected.AddInfo(TruncateToInt32(std::floor(q + 0.5f)), DamageType::Real);
    return reflected;
}

} // namespace game
