/*
 * Checks a hero's weapon page: how many weapons it holds, which of them survive the check against
 * the inventory, and what the automatic fill picks. A test loads weapon rows, sets owned counts,
 * changes the page or has it filled, and compares the public EquipList. The fill also depends on
 * the case's priority lists, set through AutoWeapon, so these, the rows and the counts come before
 * the call.
 */
#include "player/equip/SingleEquipWeapon.h"

#include "player/equip/HeroFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Flags = EnumSearchWeaponFlags;

class WeaponPageTest : public testing::HeroTest {
protected:
    WeaponPageTest() { LoadHeroes({HeroRow(1, 1, 1)}); }

    // Builds a row with just the stats the choice depends on; whatever is left at 0 does not count
    // for the weapon.
    static WeaponGameData Stat(int id, int rarity, int price, int hp, int attack = 0, int speed = 0, int flag = 0)
    {
        WeaponGameData row = Weapon(id, rarity, price);
        row.vHp = hp;
        row.vAttackDamage = attack;
        row.vSpeed = speed;
        row.Flag = flag;
        return row;
    }
    SingleEquipWeapon page{1, 1};
};

TEST_F(WeaponPageTest, TheSlotLimitIsClampedAndCutsThePage)
{
    LoadWeapons({Weapon(101)});
    page.SlotLimit(20);
    EXPECT_EQ(page.SlotLimit(), 12);
    page.SlotLimit(-1);
    EXPECT_EQ(page.SlotLimit(), 0) << "a negative limit is no slot";
    page.SlotLimit(12);
    for (int i = 0; i < 8; ++i)
        page.SetWeapon(101);
    // Lowering the limit shortens the list at once, without a separate check: the eight weapons
    // are cut to five.
    page.SlotLimit(5);
    EXPECT_EQ(page.EquipList.size(), 5u);
}

TEST_F(WeaponPageTest, TheCheckKeepsTheCopiesTheInventoryAllows)
{
    LoadWeapons({Weapon(101), Weapon(102), Stat(103, 1, 100, 0, 0, 5, WeaponGameData::FLAG_SHOSE), Weapon(3010, 4)});
    Own(101, 5);
    Own(102, 1);
    Own(103, 3);
    Own(3012, 2);
    page.EquipList = {101, 102, 101, 103, 101, 102, 103, 3012, 3012, 555};
    // The first copies stay in their order: 101 stops at two although five are owned, 102 at the
    // one owned, the shoes and unique 3010 at one each, and 555 has no record.
    page.CheckEquippedList();
    EXPECT_EQ(page.EquipList, (std::vector<int>{101, 102, 101, 103, 3012}))
        << "two of a weapon, one of shoes and uniques, never more than owned, no unknown id";
}

TEST_F(WeaponPageTest, EqualShoesGoToTheDearerThenTheHigherId)
{
    AutoWeapon(1, {9});
    LoadWeapons({Stat(201, 1, 100, 0, 0, 5, WeaponGameData::FLAG_SHOSE), Stat(202, 1, 300, 0, 0, 5, WeaponGameData::FLAG_SHOSE),
                 Stat(203, 1, 300, 0, 0, 5, WeaponGameData::FLAG_SHOSE), Stat(204, 1, 900, 0, 0, 5, WeaponGameData::FLAG_SHOSE)});
    Own(201, 1);
    Own(202, 1);
    Own(203, 1);
    // A single slot forces one choice. 204 costs the most but is not owned, and 202 and 203 tie at
    // 300, so the higher id decides.
    page.SlotLimit(1);
    ASSERT_TRUE(page.AutoEquip(0));
    EXPECT_EQ(page.EquipList, (std::vector<int>{203})) << "the dearest owned; between equal prices the higher id";
}

TEST_F(WeaponPageTest, AHerosUniqueGoesOnAsItsLowestOwnedVariant)
{
    AutoWeapon(1, {1});
    WeaponGameData bound = Weapon(3010, 4);
    bound.Hero = 1;
    bound.vHp = 10;
    LoadWeapons({bound});
    // Two variants of the same unique are owned, but a page takes only one of them, here the lower
    // id.
    Own(3012, 1);
    Own(3015, 1);
    ASSERT_TRUE(page.AutoEquip(0));
    EXPECT_EQ(page.EquipList, (std::vector<int>{3012}));
}

TEST_F(WeaponPageTest, AutoFillTakesDefenceThenBalancesRaritiesAndSortsCommonsFirst)
{
    // Case 1: attack list health, then attack damage and shield (which the unique's
    // prefix adds); defence list health.
    AutoWeapon(1, {1, 3, 14}, {1});
    WeaponGameData freeUnique = Stat(3010, 4, 100, 10);
    LoadWeapons({Stat(101, 1, 100, 10), Stat(102, 1, 110, 10), Stat(201, 2, 200, 10), Stat(202, 2, 210, 10),
                 Stat(301, 3, 300, 10), Stat(302, 3, 310, 10), freeUnique});
    for (int id : {101, 102, 201, 202, 301, 302})
        Own(id, 2);
    Own(3011, 1);
    // Two copies of six weapons and one unique make 13 candidates for 8 places, so the fill has to
    // choose.
    page.SlotLimit(8);
    ASSERT_TRUE(page.AutoEquip(0));
    ASSERT_EQ(page.EquipList.size(), 8u);
    std::vector<int> rarities;
    for (int id : page.EquipList)
        rarities.push_back(ManagerWeapon::Instance().GetItem(id)->Rarity());
    EXPECT_TRUE(std::is_sorted(rarities.begin(), rarities.end())) << "commons first, uniques last";
    EXPECT_EQ(rarities.back(), 4);
    EXPECT_EQ(page.GetEquippedUniqueCount(3010), 1);
    for (int id : page.EquipList)
        EXPECT_LE(page.GetEquippedCount(id), 2);
}

TEST_F(WeaponPageTest, AHeroWithoutARowLeavesThePageAlone)
{
    LoadWeapons({Weapon(101)});
    SingleEquipWeapon orphan(1, 42);
    orphan.EquipList = {101};
    // The call fails before touching the list, so the weapon set by hand is still there.
    EXPECT_FALSE(orphan.AutoEquip(0));
    EXPECT_EQ(orphan.EquipList, (std::vector<int>{101}));
}

TEST_F(WeaponPageTest, WithoutAnAutoWeaponRowOnlyTheHerosOwnUniquesGoOn)
{
    WeaponGameData bound = Weapon(3010, 4);
    bound.Hero = 1;
    LoadWeapons({Stat(101, 1, 100, 10), bound});
    Own(101, 2);
    Own(3013, 1);
    // Weapon 101 is owned but has no priority list to be scored by, so it stays off; the hero's
    // bound unique needs none.
    ASSERT_TRUE(page.AutoEquip(0));
    EXPECT_EQ(page.EquipList, (std::vector<int>{3013}));
}

} // namespace
} // namespace game
