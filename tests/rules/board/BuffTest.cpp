/*
 * Covers the rules buffs follow on a unit: absorbing damage, stacking, running out, replacing each
 * other and being removed. Rows() supplies the table, AddBuff makes instances from it, and
 * ForceUpdateCharAbility works the live ones into the unit's stats. An ended buff stays in the
 * unit's list until that rebuild, so the tests hold on to the BuffPtr and ask isBuffDie.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "design/BuffDataPacket.h"

namespace game {
namespace {

BuffGameData Row(int id)
{
    BuffGameData row;
    row.id = id;
    return row;
}

// Row ids. An id outside this list, such as 999 below, has no row, and AddBuff returns null for
// it.
enum BuffId { Shield = 1, Block = 2, Speed = 3, Plain = 4, Unique = 5, GroupLow = 6, GroupMid = 7, GroupHigh = 8 };

std::vector<BuffGameData> Rows()
{
    std::vector<BuffGameData> rows;
    BuffGameData shield = Row(Shield);
    shield.VShield = 100;
    rows.push_back(shield);
    BuffGameData block = Row(Block);
    block.Flag = BuffGameData::FLAG_BLOCK_SKILL;
    rows.push_back(block);
    BuffGameData speed = Row(Speed);
    speed.Speed = 2;
    rows.push_back(speed);
    BuffGameData plain = Row(Plain);
    // Lasts two turn ends, stacks up to three times and adds 10 physical damage for one stack.
    plain.Duration = 2;
    plain.StackLimit = 3;
    plain.VAttackDamage = 10;
    rows.push_back(plain);
    BuffGameData unique = Row(Unique);
    unique.Flag = BuffGameData::FLAG_UNIQUE;
    rows.push_back(unique);
    // Three members of one group that differ only in level; the level decides which of two members
    // stays.
    for (auto [id, level] : {std::pair{GroupLow, 1}, std::pair{GroupMid, 5}, std::pair{GroupHigh, 9}}) {
        BuffGameData member = Row(id);
        member.Group = 5;
        member.Level = level;
        rows.push_back(member);
    }
    return rows;
}

class Buffs : public ::testing::Test, protected testing::BoardFixture {
protected:
    // The check sits in SetUp because a failing ASSERT returns from its function, which a
    // constructor does not allow.
    void SetUp() override { ASSERT_TRUE(buffs.Loaded()); }

    // A hit of `value` as it reaches the buffs of `unit`.
    int Absorb(CharObject& unit, int value, AttackType type = AttackType::Skill)
    {
        // The handlers change the damage in place, so what is left in it afterwards is what got
        // past the buffs.
        Damage d(type, value, 0);
        unit.onBeforeDamage.Raise(d);
        return d.damageVal();
    }

    // A buff instance appended to the unit's list as it stands.
    static BuffPtr Put(CharObject& unit, int id, int stacks)
    {
        // Goes round AddBuff, and with it the stacking, unique and group rules. The cast is needed
        // because the unit hands out its list as const.
        BuffPtr buff = Buff::Create(id, &unit, nullptr);
        buff->SetStack(stacks);
        const_cast<std::vector<BuffPtr>&>(unit.GetAllBuff()).push_back(buff);
        return buff;
    }

    testing::DesignRows<BuffDataPacket> buffs{Rows()};
};

TEST_F(Buffs, AShieldIsWornOffAsOneAmountAndEndsWhenUsedUp)
{
    CharObject& unit = Unit({2, 2});
    BuffPtr shield = unit.AddBuff(Shield, nullptr);
    ASSERT_NE(shield, nullptr);
    unit.ForceUpdateCharAbility();
    EXPECT_EQ(unit.Stats().shield, 100);

    // Of 100 points the first hit uses 30. The second finds 70 left, so 10 of its 80 get through.
    // The durability adds up the whole hits, 30 + 80 = 110, and may pass the size of the shield.
    EXPECT_EQ(Absorb(unit, 30), 0);
    EXPECT_EQ(shield->durability(), 30);
    EXPECT_EQ(shield->GetShield(), 70);
    EXPECT_EQ(Absorb(unit, 80), 10);
    EXPECT_EQ(shield->durability(), 110);
    EXPECT_TRUE(shield->isBuffDie());
    EXPECT_EQ(Absorb(unit, 50), 50) << "an ended shield takes nothing";
}

TEST_F(Buffs, AShieldOfTwoStacksCountsBoth)
{
    CharObject& unit = Unit({2, 2});
    BuffPtr shield = unit.AddBuff(Shield, nullptr);
    shield->SetStack(2);
    // UpdateAbility works the new stack count into the shield: 2 x 100.
    shield->UpdateAbility();
    EXPECT_EQ(shield->GetShield(), 200);
}

TEST_F(Buffs, ASkillBlockOfThreeStacksStopsThreeSkillHits)
{
    CharObject& unit = Unit({2, 2});
    BuffPtr block = unit.AddBuff(Block, nullptr);
    block->SetStack(3);
    EXPECT_EQ(Absorb(unit, 40, AttackType::Attack), 40) << "normal attacks pass";
    // A stack is spent on a whole skill hit whatever its size, but only if there is damage left to
    // stop. The fourth real hit finds the block ended.
    EXPECT_EQ(Absorb(unit, 0), 0);
    EXPECT_EQ(block->stack(), 3) << "a hit already at 0 keeps the stack";
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(Absorb(unit, 40), 0);
    }
    EXPECT_TRUE(block->isBuffDie());
    EXPECT_EQ(Absorb(unit, 40), 40);
}

TEST_F(Buffs, AbilityVectorsTruncateTowardsZero)
{
    CharObject& unit = Unit({2, 2});
    AbilityVector up{};
    up[AbilityIndex(AbilityType::vMaxHp)] = 1.9f;
    unit.AddAbility(up);
    EXPECT_EQ(unit.maxHp(), 1);
    AbilityVector down{};
    down[AbilityIndex(AbilityType::vMaxHp)] = -1.9f;
    // Each -1.9 counts as -1, so 1 - 1 - 1 = -1. Rounding down would give 1 - 2 - 2 = -3.
    unit.AddAbility(down);
    unit.AddAbility(down);
    EXPECT_EQ(unit.maxHp(), -1);
}

TEST_F(Buffs, AMoveSpeedBuffAddsStepsOnlyInItsUnitsOwnTurn)
{
    CharObject& enemy = Unit({2, 2}, 2);
    // The rebuild before the buff sets the old step maximum, so the next one sees it grow from 0
    // to 2. It is team 1's turn, so only the unit of team 1 also gets those 2 steps to use now.
    enemy.ForceUpdateCharAbility();
    enemy.AddBuff(Speed, nullptr);
    enemy.ForceUpdateCharAbility();
    EXPECT_EQ(enemy.moveMax(), 2);
    EXPECT_EQ(enemy.moveSpeed(), 0) << "gained in the other team's turn";

    CharObject& own = Unit({3, 3}, 1);
    own.ForceUpdateCharAbility();
    own.AddBuff(Speed, nullptr);
    own.ForceUpdateCharAbility();
    EXPECT_EQ(own.moveSpeed(), 2);
    // Only the growth of the maximum is handed on. Nothing grew this time, so the steps stay at 2
    // and do not become 4.
    own.ForceUpdateCharAbility();
    EXPECT_EQ(own.moveSpeed(), 2) << "a second rebuild passes nothing on";
}

TEST_F(Buffs, RestackingKeepsOneInstanceUntilItHasTicked)
{
    CharObject& unit = Unit({2, 2});
    for (int i = 0; i < 4; ++i) {
        unit.AddBuff(Plain, nullptr);
    }
    ASSERT_EQ(unit.GetAllBuff().size(), 1u);
    EXPECT_EQ(unit.GetAllBuff()[0]->stack(), 3) << "capped at the stack limit";

    // One turn end is enough to close an instance to restacking: the next AddBuff starts a second
    // one with its own single stack and full duration.
    unit.GetAllBuff()[0]->OnTurnEnd();
    unit.AddBuff(Plain, nullptr);
    ASSERT_EQ(unit.GetAllBuff().size(), 2u);
    EXPECT_EQ(unit.GetAllBuff()[1]->stack(), 1);
    EXPECT_EQ(unit.GetAllBuff()[1]->duration(), 2);

    unit.GetAllBuff()[0]->OnTurnEnd();
    EXPECT_TRUE(unit.GetAllBuff()[0]->isBuffDie());
    // The ended instance is no longer counted, though it stays in the list until the rebuild
    // below. The 10 damage then comes from the second instance alone.
    EXPECT_EQ(unit.GetBuffCount(), 1);
    unit.ForceUpdateCharAbility();
    EXPECT_EQ(unit.GetAllBuff().size(), 1u) << "the rebuild drops ended buffs";
    EXPECT_EQ(unit.Stats().physicalDamage, 10);
}

TEST_F(Buffs, AUniqueBuffIsNotAddedTwice)
{
    CharObject& unit = Unit({2, 2});
    ASSERT_NE(unit.AddBuff(Unique, nullptr), nullptr);
    // A refusal returns null and leaves the standing instance as it was, without a further stack.
    EXPECT_EQ(unit.AddBuff(Unique, nullptr), nullptr);
    EXPECT_EQ(unit.GetAllBuff()[0]->stack(), 1);
    EXPECT_EQ(unit.AddBuff(999, nullptr), nullptr) << "no row";
}

TEST_F(Buffs, ARefusedBuffStillEndsTheGroupMembersItReplacedOnItsWay)
{
    CharObject& unit = Unit({2, 2});
    BuffPtr low = unit.AddBuff(GroupLow, nullptr);
    BuffPtr high = unit.AddBuff(GroupHigh, nullptr);
    EXPECT_TRUE(low->isBuffDie()) << "a heavier member replaces a lighter one";

    BuffPtr low2 = unit.AddBuff(GroupLow, nullptr);
    EXPECT_EQ(low2, nullptr) << "refused by the level-9 member";

    CharObject& other = Unit({3, 3});
    BuffPtr first = other.AddBuff(GroupLow, nullptr);
    // A heavy member behind a light one cannot come about through AddBuff
    // (it replaces the light one), so it is put there directly.
    Put(other, GroupHigh, 1);
    // The list is walked in order: level 1 is lower than 5 and is ended, then level 9 is higher
    // and refuses the new buff. The first step is not undone.
    EXPECT_EQ(other.AddBuff(GroupMid, nullptr), nullptr);
    EXPECT_TRUE(first->isBuffDie()) << "killed before the heavier member refused";
}

TEST_F(Buffs, RemovingStacksTakesFromTheLatestInstanceThatHasEnough)
{
    // AddBuff restacks the first live instance, so instances of 1 and then 3
    // stacks cannot come about through it; they are put there directly.
    CharObject& unit = Unit({2, 2});
    BuffPtr one = Put(unit, Plain, 1);
    BuffPtr three = Put(unit, Plain, 3);
    // One instance has to cover the whole amount: only the one with 3 stacks can give 2. Asking
    // for 5 takes nothing, as stacks are not gathered from several instances.
    EXPECT_EQ(unit.RemoveBuff(Plain, 2), 2);
    EXPECT_EQ(three->stack(), 1);
    EXPECT_EQ(one->stack(), 1);
    EXPECT_EQ(unit.RemoveBuff(Plain, 5), 0);
    EXPECT_EQ(unit.RemoveBuff(Plain, 0), 0);
    // A count of -1 removes all: the one stack left in each instance makes 2.
    EXPECT_EQ(unit.RemoveBuff(Plain, -1), 2);
    EXPECT_TRUE(one->isBuffDie());
    EXPECT_TRUE(three->isBuffDie());
}

TEST_F(Buffs, DeathSparesOnlyTheBuffsThatSurviveIt)
{
    CharObject& unit = Unit({2, 2});
    BuffPtr plain = unit.AddBuff(Plain, nullptr);
    // Ends the buffs the way death does; this row lacks the flag that would keep it.
    unit.DisablePassiveSkill();
    EXPECT_TRUE(plain->isBuffDie());
}

} // namespace
} // namespace game
