/*
 * Pins down the integer arithmetic of a hit, from the rounding helpers up to the total. A group
 * collects one amount per damage type, and the total takes the target's physical and magic
 * resistance, in that order, off the matching entries before true damage and the limit apply. A
 * reflected hit is built from the base total of the hit that was taken.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/board/DamageGroup.h"

namespace game {
namespace {

struct PercentCase {
    int value;
    int percent;
    int expected;
};

// A negative product is rounded like a positive one and then lowered by one, even when it is
// whole: -10 at 10 percent is exactly -1 but gives -2. 7 at 50 percent is 3.5 and gives 4.
TEST(DamageGroupRounding, PercentValuesRoundHalvesUpAndNegativesOneLower)
{
    const PercentCase cases[] = {
        {-10, 10, -2}, {-12, 10, -2}, {-7, 50, -4}, {7, 50, 4},    {5, 10, 1},
        {1, 50, 1},    {100, -15, -16}, {0, 50, 0}, {200, 35, 70}, {-5, 10, -1},
    };
    for (const PercentCase& c : cases) {
        EXPECT_EQ(DamageGroup::GetPercentValue(c.value, c.percent), c.expected) << c.value << " x " << c.percent << " %";
    }
}

TEST(DamageGroupRounding, PercentProductWrapsAtThirtyTwoBits)
{
    // 100000 x 50000 = 5e9 wraps to 705032704, whose hundredth rounds to 7050327.
    EXPECT_EQ(DamageGroup::GetPercentValue(100000, 50000), 7050327);
    // INT_MIN times -1 wraps back to INT_MIN, the same product as with 1.
    EXPECT_EQ(DamageGroup::GetPercentValue(INT_MIN, -1), DamageGroup::GetPercentValue(INT_MIN, 1));
}

TEST(DamageGroupRounding, DivisionFloorsAndADivisorOfZeroGivesZero)
{
    EXPECT_EQ(DamageGroup::GetDivideValue(7, 2), 3);
    // Plain C++ division would cut -3.5 to -3; this helper goes down to -4.
    EXPECT_EQ(DamageGroup::GetDivideValue(-7, 2), -4);
    EXPECT_EQ(DamageGroup::GetDivideValue(6, 3), 2);
    EXPECT_EQ(DamageGroup::GetDivideValue(5, 0), 0);
}

TEST(DamageGroup, PenetrationIsTakenFromTheAttackerAsFractions)
{
    const DamageGroup group(Penetration{10, 20, 3, 50});
    EXPECT_EQ(group.physicPen, 10);
    EXPECT_FLOAT_EQ(group.physicPenPer, 0.2f);
    EXPECT_EQ(group.magicPen, 3);
    EXPECT_FLOAT_EQ(group.magicPenPer, 0.5f);
    EXPECT_EQ(group.attackType, AttackType::Skill);
}

TEST(DamageGroup, AddInfoKeepsOneEntryPerTypeInFirstUseOrder)
{
    DamageGroup group;
    // An amount of 0 still creates the entry, so magic keeps the first place and the later 25 goes
    // into it.
    group.AddInfo(0, DamageType::Magic);
    group.AddInfo(40, DamageType::Physical);
    group.AddInfo(25, DamageType::Magic);
    group.AddInfo(10, DamageType::Physical);
    ASSERT_EQ(group.dGroup.size(), 2u);
    EXPECT_EQ(group.dGroup[0].type, DamageType::Magic);
    EXPECT_EQ(group.dGroup[0].attVal, 25);
    EXPECT_EQ(group.dGroup[1].attVal, 50);
    EXPECT_EQ(group.GetTotalTypeDamage(DamageType::Physical), 50);
}

TEST(DamageFormula, PenetrationLowersResistanceBeforeFlatPenetration)
{
    DamageGroup group(Penetration{10, 20, 0, 0});
    group.AddInfo(100, DamageType::Physical);
    // The percentage comes first: 50 less 20 percent is 40, less 10 is 30, so 100 - 30 = 70. The
    // other order would give 68.
    EXPECT_EQ(group.CalTotalDamage({50, 0}), 70);
}

TEST(DamageFormula, PhysicalAndMagicAreSummedThenTrueDamageAddedAndCapped)
{
    DamageGroup group;
    group.AddInfo(100, DamageType::Physical);
    group.AddInfo(50, DamageType::Magic);
    // Only magic is resisted here: 100 + (50 - 30) = 120. The later calls reuse the group, as
    // computing a total does not consume its entries.
    EXPECT_EQ(group.CalTotalDamage({0, 30}), 120);
    group.trueDamage = 15;
    EXPECT_EQ(group.CalTotalDamage({0, 30}), 135);
    group.damageLimit = 130;
    EXPECT_EQ(group.CalTotalDamage({0, 30}), 130);
}

TEST(DamageFormula, ResistanceEdges)
{
    DamageGroup negative;
    negative.AddInfo(100, DamageType::Physical);
    EXPECT_EQ(negative.CalTotalDamage({-20, 0}), 120) << "a negative resistance raises the damage";

    // 200 percent would turn the resistance of 50 into -50 and add damage, as a genuinely negative
    // resistance does; it stops at 0 instead.
    DamageGroup overPenetrated(Penetration{0, 200, 0, 0});
    overPenetrated.AddInfo(100, DamageType::Physical);
    EXPECT_EQ(overPenetrated.CalTotalDamage({50, 0}), 100) << "resistance is raised to 0, not below";

    DamageGroup resisted;
    resisted.AddInfo(20, DamageType::Magic);
    resisted.AddInfo(5, DamageType::Real);
    resisted.AddInfo(7, DamageType::Max);
    // Magic ends at 20 - 30 = -10 and is dropped rather than subtracted, so the real damage of 5
    // remains whole.
    EXPECT_EQ(resisted.CalTotalDamage({0, 30}), 5) << "entries resisted below 1 and unknown types add nothing";
}

TEST(DamageFormula, OnlyATotalWithNegativeTrueDamageGoesBelowZero)
{
    DamageGroup group;
    group.AddInfo(10, DamageType::Physical);
    group.trueDamage = -30;
    // The full total keeps 10 - 30 = -20, while the base total is held at 0.
    EXPECT_EQ(group.CalTotalDamage({0, 0}), -20);
    EXPECT_EQ(group.GetBaseTotalDamage(), 0);
}

TEST(DamageFormula, ReflectedHitIsATrueSkillHitOfThePercentOfTheBaseTotal)
{
    DamageGroup taken;
    taken.AddInfo(75, DamageType::Physical);
    taken.trueDamage = 5;
    taken.attackType = AttackType::Attack;

    const DamageGroup reflected = DamageGroup::CounterAttackGroup(Penetration{4, 0, 0, 0}, 25, taken);
    EXPECT_TRUE(reflected.isCounterAttack);
    EXPECT_EQ(reflected.attackType, AttackType::Skill);
    EXPECT_EQ(reflected.physicPen, 4);
    ASSERT_EQ(reflected.dGroup.size(), 1u);
    EXPECT_EQ(reflected.dGroup[0].type, DamageType::Real);
    // The base total is 75 + 5 = 80, true damage included, and 25 percent of it is 20.
    EXPECT_EQ(reflected.dGroup[0].attVal, 20);
}

} // namespace
} // namespace game
