/*
 * Checks how a loaded design table finds its rows by id, by group and through the table class's
 * shared instance. Each test builds rows in memory and passes them through LoadRows, which
 * encodes, decodes, installs and indexes them, then queries the result. The installed instance
 * outlives the test body, so the fixture clears it after each test.
 */
#include "design/DesignDataTable.h"

#include "design/DailyBonusDataPacket.h"
#include "design/DesignTestSupport.h"
#include "design/HeroDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using design_test::LoadRows;
using game::DailyBonusData;
using game::DailyBonusDataPacket;
using game::HeroDataPacket;
using game::HeroGameData;

HeroGameData Hero(int id, const char* title) {
    HeroGameData hero;
    hero.id = id;
    hero.LocalTitle = testing_support::HeldText(title);
    return hero;
}

DailyBonusData Bonus(int id, int group, int day) {
    DailyBonusData bonus;
    bonus.id = id;
    bonus.group = group;
    bonus.day = day;
    return bonus;
}

class DesignDataTableTest : public ::testing::Test {
protected:
    // Without this the next test would start with the rows that this one installed.
    void TearDown() override {
        HeroDataPacket::ClearInstance();
        DailyBonusDataPacket::ClearInstance();
    }
};

TEST_F(DesignDataTableTest, TheIdIndexFindsRowsAndKeepsTheLargestId) {
    auto table = LoadRows<HeroDataPacket>({Hero(3, "c"), Hero(7, "g"), Hero(5, "e")});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetMaxID(), 7);
    EXPECT_EQ(table->GetData(5)->LocalTitle, "e");
    EXPECT_EQ(table->GetData(4), nullptr);
    EXPECT_EQ(HeroDataPacket::Instance(), table.get());
}

TEST_F(DesignDataTableTest, OfTwoRowsWithOneIdTheLaterIsFound) {
    auto table = LoadRows<HeroDataPacket>({Hero(7, "first"), Hero(7, "second")});
    EXPECT_EQ(table->GetData(7)->LocalTitle, "second");
}

TEST_F(DesignDataTableTest, InitTwiceLeavesTheIndexAsItWas) {
    auto table = LoadRows<HeroDataPacket>({Hero(1, "a"), Hero(2, "b")});
    const auto* before = table->GetData(2);
    table->Init();
    EXPECT_EQ(table->GetData(2), before);
    EXPECT_EQ(table->GetMaxID(), 2);
}

TEST_F(DesignDataTableTest, ATableWithoutPositiveIdsKeepsMaxIdZero) {
    auto table = LoadRows<HeroDataPacket>({Hero(0, "zero"), Hero(-4, "negative")});
    // The largest id is counted from 0, so ids 0 and -4 leave it there, though both rows are
    // indexed.
    EXPECT_EQ(table->GetMaxID(), 0);
    EXPECT_EQ(table->GetData(-4)->LocalTitle, "negative");
}

TEST_F(DesignDataTableTest, AGroupedTableFindsNothingById) {
    auto table = LoadRows<DailyBonusDataPacket>({Bonus(1, 4, 1), Bonus(2, 5, 1), Bonus(3, 4, 2)});
    EXPECT_EQ(table->GetData(1), nullptr);
    // -1 tells a table without an id index from an indexed one whose ids are all below 1, which
    // reports 0.
    EXPECT_EQ(table->GetMaxID(), -1);
    const auto& group = table->GetDailyBonus(4);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->day, 1);
    EXPECT_EQ(group[1]->day, 2);
    EXPECT_TRUE(table->GetDailyBonus(9).empty());
    // A second Init must not add the rows again: group 4 would then hold four entries.
    table->Init();
    EXPECT_EQ(table->GetDailyBonus(4).size(), 2u);
}

TEST_F(DesignDataTableTest, ALaterLoadReplacesTheInstanceAndOldRowsStayValid) {
    // The pointer LoadRows returns dies with this statement; only the row's address is kept for
    // the last check.
    const HeroGameData* old = LoadRows<HeroDataPacket>({Hero(1, "old")})->GetData(1);
    LoadRows<HeroDataPacket>({Hero(1, "new")});
    EXPECT_EQ(HeroDataPacket::Instance()->GetData(1)->LocalTitle, "new");
    EXPECT_EQ(old->LocalTitle, "old");
}

} // namespace
