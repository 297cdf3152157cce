/*
 * Checks which runes a hero's rune page accepts and what filling it automatically chooses. The
 * fixture loads hero 1 and opens the slots; a test then loads its own rune rows, places runes by
 * slot and reads back the page's runes, points and ability values. Runes, heroes and unlock states
 * are held in shared managers that the page consults when it is asked, so rows and owned counts
 * must be in place before the call under test.
 */
#include "player/equip/SingleEquipRune.h"

#include "design/UseNumDataPacket.h"
#include "player/equip/HeroFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

class RunePageTest : public testing::HeroTest {
protected:
    RunePageTest()
    {
        // The page member is constructed before this body runs, so it exists before its hero does.
        // That works because the tests question it only afterwards.
        LoadHeroes({HeroRow(1, 1, 1)});
        UnlockRuneSlots();
    }
    // Removes the price table that one test installs, so it cannot affect slot prices elsewhere.
    ~RunePageTest() override { UseNumDataPacket::ClearInstance(); }

    // With the default health of 10, rows share one kind whatever their id or rarity. Tests that
    // need separate kinds pass 0 health and set a different stat.
    static RunesGameData RuneRow(int id, int rarity, int cost, int hp = 10, int hero = 0)
    {
        RunesGameData row;
        row.id = id;
        row.Rarity = rarity;
        row.Cost = cost;
        row.vHp = hp;
        row.HeroID = hero;
        row.Name = testing_support::HeldText("Rune");
        return row;
    }
    static void LoadRunes(const std::vector<RunesGameData>& rows)
    {
        Install<RunesDataPacket>(rows);
        ManagerRune::Instance().Reload();
    }
    static void OwnRune(int id, int count)
    {
        SingleRune info(id);
        info.Count = count;
        ManagerRune::Instance().UpdateRuneItem(info);
    }

    SingleEquipRune page{1, 1};
};

TEST_F(RunePageTest, SlotPricesReadTheUseNumbersOfTheBoughtSlots)
{
    std::vector<UseNumGameData> rows;
    for (int num = 0; num <= 2; ++num) {
        UseNumGameData row;
        row.id = num;
        row.num = num;
        testing_support::Writable(row.value)[55] = 500 + num;
        testing_support::Writable(row.value)[10] = 100 + num;
        rows.push_back(row);
    }
    Install<UseNumDataPacket>(rows);
    ManagerHero& heroes = ManagerHero::Instance();
    // 505 is binary 111111001: slots 0 and 3 to 8 are open, 1 and 2 are not, and none of the slots
    // from 9 on has been bought.
    heroes.RuneSlotLimit(505);
    EXPECT_EQ(heroes.GetSlotPrice(1), 500) << "type 55, row 0";
    EXPECT_EQ(heroes.GetSlotPrice(9), 100) << "type 10, row 0";
    // Adding 512 sets bit 9, the first bought slot. The price of slot 10 is then read from row 1,
    // giving 100 + 1.
    heroes.RuneSlotLimit(505 + 512);
    EXPECT_EQ(heroes.GetSlotPrice(10), 101) << "one bought slot: row 1";
    UnlockRuneSlots(505);
    // Bits 1, 2 and 9 to 12 are clear in 505; 13 and -1 test numbers beyond the slots.
    for (int slot : {1, 2, 9, 10, 11, 12, 13, -1})
        EXPECT_FALSE(page.CheckPosVaild(slot)) << slot;
    EXPECT_TRUE(page.CheckPosVaild(0));
    EXPECT_TRUE(page.CheckPosVaild(8));
}

TEST_F(RunePageTest, AFeatureLockedSlotIsNotUsable)
{
    ServerBitArray functions;
    functions.SetBit(FunctionStateManager::FUNCTION_TYPE_RUNE_1, true);
    // Replaces the feature states the fixture opened with a set holding a single bit. Slot 3 is
    // still within the slot limit and fails on the feature alone.
    FunctionStateManager::Instance().SetFunctionStateData(functions);
    EXPECT_TRUE(page.CheckPosVaild(0));
    EXPECT_FALSE(page.CheckPosVaild(3)) << "bit 4 not set";
}

TEST_F(RunePageTest, CostsMustFitThePointsLeft)
{
    // Each of a kind of its own, so that the kind rule stays out.
    RunesGameData r2 = RuneRow(2, 2, 5, 0);
    r2.vAttackDamage = 1;
    RunesGameData r3 = RuneRow(3, 3, 5, 0);
    r3.vMagicDamage = 1;
    RunesGameData r4 = RuneRow(4, 1, 4, 0);
    r4.vShield = 1;
    RunesGameData r5 = RuneRow(5, 1, 1, 0);
    r5.vLifeSteal = 1;
    RunesGameData r7 = RuneRow(7, 1, 7, 0);
    r7.pHp = 5;
    LoadRunes({RuneRow(1, 1, 5), r2, r3, r4, r5, r7});
    ASSERT_TRUE(page.SetRuneID(3, 1));
    ASSERT_TRUE(page.SetRuneID(4, 2));
    ASSERT_TRUE(page.SetRuneID(5, 3));
    ASSERT_TRUE(page.SetRuneID(6, 4));
    ASSERT_TRUE(page.SetRuneID(7, 5));
    // The costs 5, 5, 5, 4 and 1 make 20, and 6 points remain of 26.
    EXPECT_EQ(page.EquipPonit(), 6) << "20 points used";
    EXPECT_FALSE(page.SetRuneID(8, 7)) << "7 does not fit 6";
    EXPECT_EQ(page.GetRuneID(8), 0);
    // A replaced rune gives its points back first: 6 left plus 1 returned is exactly the 7 needed,
    // which leaves 0.
    EXPECT_TRUE(page.SetRuneID(7, 7)) << "it fits in place of the cost-1 rune";
    EXPECT_EQ(page.EquipPonit(), 0);
    EXPECT_FALSE(page.SetRuneID(8, 0));
    EXPECT_FALSE(page.SetRuneID(8, 99)) << "no record";
}

TEST_F(RunePageTest, AFifthRuneOfAKindOnlyReplaces)
{
    RunesGameData rare = RuneRow(2, 2, 1);
    RunesGameData epic = RuneRow(3, 3, 1);
    LoadRunes({RuneRow(1, 1, 1), rare, epic});
    for (int slot : {3, 4, 5})
        ASSERT_TRUE(page.SetRuneID(slot, 1));
    ASSERT_TRUE(page.SetRuneID(6, 3)) << "any rarity is the same kind";
    // Slots 3 to 6 already hold four health runes, so a fifth in an empty slot is refused. Putting
    // the same rune in slot 5 keeps the number at four and succeeds.
    EXPECT_FALSE(page.SetRuneID(7, 2));
    EXPECT_TRUE(page.SetRuneID(5, 2));
    EXPECT_EQ(page.GetRuneID(5), 2);
    ASSERT_EQ(page.AbilityValue().size(), 1u);
    // Four runes of 10 health are added up into one entry of 40.
    EXPECT_EQ(page.AbilityValue()[0].AttrValue, 40);
    EXPECT_EQ(page.AbilityValue()[0].FormatText, "5:40");
}

TEST_F(RunePageTest, UniqueRunesKeepToTheFirstSlots)
{
    LoadRunes({RuneRow(40, 4, 1, 10, 1), RuneRow(41, 4, 1, 0)});
    EXPECT_FALSE(page.IsVaildEquip(40, 1)) << "a hero-bound unique only in slot 0";
    EXPECT_TRUE(page.IsVaildEquip(40, 0));
    EXPECT_FALSE(page.IsVaildEquip(41, 3));
    // A unique without a hero may use slots 0 to 2, so 2 is the last that passes and 3 the first
    // that fails.
    EXPECT_TRUE(page.IsVaildEquip(41, 2));
}

TEST_F(RunePageTest, TheOwnedCheckKeepsTheHighestCopies)
{
    LoadRunes({RuneRow(1, 1, 1)});
    OwnRune(1, 1);
    // Placing a rune does not look at the owned count; two copies go in with one owned.
    // CheckEquipVaild takes out the surplus and leaves the copy in the higher slot.
    ASSERT_TRUE(page.SetRuneID(4, 1));
    ASSERT_TRUE(page.SetRuneID(7, 1));
    page.CheckEquipVaild();
    EXPECT_EQ(page.GetRuneID(4), 0);
    EXPECT_EQ(page.GetRuneID(7), 1);
    EXPECT_EQ(page.EquipCount(), 1);
}

TEST_F(RunePageTest, TheFirstEmptySlotRunsOutOnAFullPage)
{
    // A cost of 0 keeps the points from ending the loop.
    LoadRunes({RuneRow(1, 1, 0)});
    UnlockRuneSlots(505);
    int placed = 0;
    // Slot -1 asks for the first empty slot. With 505 the runes land in 0, 3, 4 and 5, and the
    // fifth attempt is refused as one too many of a kind, so slot 6 is the next empty one.
    while (page.SetRuneID(-1, 1))
        ++placed;
    EXPECT_EQ(placed, 4) << "the kind rule stops it first";
    EXPECT_EQ(page.GetEmptySlot(), 6);
    EXPECT_EQ(page.GetRuneID(13), 0);
    EXPECT_FALSE(page.RemoveRune(13));
}

TEST_F(RunePageTest, AutoFillPlacesTheHerosUniqueAndTheBestRunes)
{
    AutoRune(1, {1});
    RunesGameData weak = RuneRow(2, 1, 1, 0);
    weak.vAttackDamage = 3;
    LoadRunes({RuneRow(1, 1, 2), weak, RuneRow(40, 4, 1, 10, 1)});
    OwnRune(1, 9);
    OwnRune(2, 9);
    OwnRune(40, 1);
    ASSERT_TRUE(page.AutoEquip(0));
    EXPECT_EQ(page.GetRuneID(0), 40);
    // The hero's unique also gives health, yet four copies of rune 1 still go on beside it: the
    // unique does not use up one of the four.
    EXPECT_EQ(page.GetEquipCountByRuneID(1, 13), 4) << "four of a kind at most";
    EXPECT_EQ(page.GetEquipCountByRuneID(2, 13), 0) << "attack is not in the case's list";
    // Hero 42 has no row, so there is nothing to fill for and the call reports failure.
    SingleEquipRune orphan(1, 42);
    EXPECT_FALSE(orphan.AutoEquip(0));
}

} // namespace
} // namespace game
