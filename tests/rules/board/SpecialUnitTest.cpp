/*
 * Covers two units whose behaviour depends on who created a trap: a hero that hides in its own
 * hideout, and a pick-up that rewards its creator. Small design tables supply the rows,
 * CreateComObject builds the units from them, and SetPos triggers the effect of the cell stepped
 * on.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "rules/board/Hero0010.h"
#include "rules/board/Mon_6607.h"
#include "design/BuffDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/SkillDataPacket.h"
#include "support/DesignValues.h"

namespace game {
namespace {

enum { HiderRow = 10, PickUpRow = 6607, PlainHeroRow = 11, Passive = 900, PickUpBuff = 77 };

std::vector<MonsterGameData> Monsters()
{
    MonsterGameData hider;
    hider.id = HiderRow;
    // The logic ID, not the row ID, selects the class that CreateComObject builds. The plain hero
    // copies this row and resets it to 0, so it does not become a hiding hero.
    hider.logicid = 10;
    hider.chartype = TARGET_TYPE::HERO;
    hider.Hp = 100;
    MonsterGameData hideout;
    hideout.id = Hero0010::HideoutA;
    hideout.chartype = TARGET_TYPE::TRAP;
    hideout.flag = MonsterGameData::FLAG_NO_COLLIDER;
    hideout.Hp = 1;
    // Keeps the trap type, the collider flag and the hit points of the hideout. Both IDs must be
    // replaced to make it a different unit.
    MonsterGameData pickUp = hideout;
    pickUp.id = PickUpRow;
    pickUp.logicid = 6607;
    MonsterGameData plain = hider;
    plain.id = PlainHeroRow;
    plain.logicid = 0;
    return {hider, hideout, pickUp, plain};
}

std::vector<BuffGameData> Buffs()
{
    BuffGameData hiding;
    hiding.id = Hero0010::HidingBuff;
    BuffGameData gift;
    gift.id = PickUpBuff;
    return {hiding, gift};
}

std::vector<SkillGameData> Skills()
{
    // What the pick-up hands over comes from this skill: 30 money and the gift buff.
    SkillGameData passive;
    passive.id = Passive;
    passive.Dollor = 30;
    passive.Buff = testing_support::Held({PickUpBuff});
    return {passive};
}

class SpecialUnits : public ::testing::Test, protected testing::BoardFixture {
protected:
    // The rows are in place before a test body runs, which CreateComObject needs to find its data.
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
    testing::DesignRows<BuffDataPacket> buffs{Buffs()};
    testing::DesignRows<SkillDataPacket> skills{Skills()};
};

TEST_F(SpecialUnits, AHiderHidesOnlyInItsOwnHideoutAndLeavesItsHidingThere)
{
    CharObject* hider = factory.CreateComObject(HiderRow, {0, 0}, 1, nullptr);
    CharObject* other = factory.CreateComObject(PlainHeroRow, {5, 7}, 1, nullptr);
    ASSERT_NE(dynamic_cast<Hero0010*>(hider), nullptr) << "logic id 10 makes the hiding hero";
    factory.CreateComObject(Hero0010::HideoutA, {1, 0}, 1, hider);
    // Same row and same team as the first hideout. The creator passed last is the one difference
    // that keeps the hider from hiding here.
    factory.CreateComObject(Hero0010::HideoutA, {2, 0}, 1, other);

    hider->SetPos({2, 0});
    EXPECT_FALSE(hider->ContainBuff(Hero0010::HidingBuff, 1)) << "another hero's hideout";
    hider->SetPos({1, 0});
    EXPECT_TRUE(hider->ContainBuff(Hero0010::HidingBuff, 1));
    hider->SetPos({1, 1});
    EXPECT_FALSE(hider->ContainBuff(Hero0010::HidingBuff, 1)) << "stepping off ends the hiding";
}

TEST_F(SpecialUnits, APickUpIsCollectedByItsCreatorOnly)
{
    CharObject* hero = factory.CreateComObject(PlainHeroRow, {0, 0}, 1, nullptr);
    // The pick-up takes its reward from the creator's passive skill, so this has to be set before
    // the hero steps on it.
    hero->passiveSkillID = Passive;
    CharObject* passer = factory.CreateComObject(PlainHeroRow, {0, 1}, 2, nullptr);
    CharObject* pickUp = factory.CreateComObject(PickUpRow, {3, 3}, 1, hero);
    ASSERT_NE(dynamic_cast<Mon_6607*>(pickUp), nullptr);

    passer->SetPos({3, 3});
    EXPECT_FALSE(pickUp->isDead());
    // Read after the other unit has passed, so the 30 gained can come only from the creator's own
    // step.
    const int money = hero->Money();
    hero->SetPos({3, 3});
    EXPECT_TRUE(pickUp->isDead());
    EXPECT_EQ(hero->Money(), money + 30);
    EXPECT_TRUE(hero->ContainBuff(PickUpBuff, 1));
}

} // namespace
} // namespace game
