/*
 * Checks the lookups that GameData offers over the use-price, icon and auto-rune tables, and the
 * entry count of a drop row. Most tests load a small table with LoadRows, which makes it the
 * current instance, and then ask GameData, which reads that instance. Prices have their own rules:
 * -1 and -2 in a row are marks that change the rows after it, and 999999999 is the error price.
 */
#include "design/AutoRunesDataPacket.h"
#include "design/DesignTestSupport.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/UseNumDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using design_test::LoadRows;
using design_test::LogCapture;
using namespace game;

class ItemTablesTest : public ::testing::Test {
protected:
    // Some tests expect a table to be absent, so a table left installed by an earlier test would
    // make them fail.
    void TearDown() override {
        UseNumDataPacket::ClearInstance();
        IconDefineDataPacket::ClearInstance();
        AutoRunesDataPacket::ClearInstance();
    }
};

// Gives rows for 0 to 50 uses, where a row's index, id and use count are the same number. The
// prices are left for each test to set.
std::vector<UseNumGameData> UseRows() {
    std::vector<UseNumGameData> rows(51);
    for (int k = 0; k < 51; ++k) {
        rows[k].id = k;
        rows[k].num = k;
    }
    return rows;
}

TEST_F(ItemTablesTest, AMinusOneCarriesTheLastValueToTheEnd) {
    auto rows = UseRows();
    // Rows without a value of their own carry the last one too.
    testing_support::Writable(rows[0].value)[4] = 100;
    testing_support::Writable(rows[1].value)[4] = -1;
    testing_support::Writable(rows[2].value)[4] = -1;
    testing_support::Writable(rows[3].value)[4] = -1;
    // The 300 must have no effect: the -1 in row 1 has already fixed the price at row 0's 100 for
    // the rest of the table, so 10 uses still cost 100.
    testing_support::Writable(rows[10].value)[4] = 300;
    LoadRows<UseNumDataPacket>(rows);
    for (int uses : {0, 2, 3, 10, 50}) EXPECT_EQ(GameData::GetUseNumValue(4, uses), 100) << uses;
}

TEST_F(ItemTablesTest, AMinusTwoStandsForTheErrorPriceFromItsRowOn) {
    auto rows = UseRows();
    testing_support::Writable(rows[2].value)[31] = 500;
    testing_support::Writable(rows[5].value)[31] = -2;
    LoadRows<UseNumDataPacket>(rows);
    EXPECT_EQ(GameData::GetUseNumValue(31, 2), 500);
    // Row 4 has no price and no -1 came before it, so it stays 0 and does not take over the 500 of
    // row 2.
    EXPECT_EQ(GameData::GetUseNumValue(31, 4), 0);
    // Row 7 holds 0 itself; the -2 in row 5 covers it.
    EXPECT_EQ(GameData::GetUseNumValue(31, 7), 999999999);
}

TEST_F(ItemTablesTest, UseTypesOutOfRangeAndCountsAreHandled) {
    auto rows = UseRows();
    testing_support::Writable(rows[0].value)[4] = 10;
    testing_support::Writable(rows[50].value)[4] = 90;
    LoadRows<UseNumDataPacket>(rows);
    EXPECT_EQ(GameData::GetUseNumValue(58, 0), 999999999);
    EXPECT_EQ(GameData::GetUseNumValue(-1, 0), 999999999);
    // A count past the table takes the last row, so 70 uses cost what 50 do, and a negative count
    // takes row 0.
    EXPECT_EQ(GameData::GetUseNumValue(4, 70), 90);
    EXPECT_EQ(GameData::GetUseNumValue(4, -3), 10);
}

TEST_F(ItemTablesTest, AShortUseTableFillsOnlyTheRowsItHas) {
    auto rows = UseRows();
    rows.resize(4);
    testing_support::Writable(rows[1].value)[7] = -2;
    LoadRows<UseNumDataPacket>(rows);
    EXPECT_EQ(GameData::GetUseNumValue(7, 3), 999999999);
    EXPECT_EQ(GameData::GetUseNumValue(7, 20), 999999999);  // no row 20
    // The -2 in row 1 works only forwards, so row 0 keeps its own 0.
    EXPECT_EQ(GameData::GetUseNumValue(7, 0), 0);
}

// Relies on the fixture having cleared the table that other tests load.
TEST_F(ItemTablesTest, WithoutATableEveryUseCostsTheErrorPrice) {
    EXPECT_EQ(GameData::GetUseNumValue(26, 0), 999999999);
}

IconDefineGameData Icon(int id, int icon, int no, const char* sprite) {
    IconDefineGameData row;
    row.id = id;
    row.icon = icon;
    row.no = no;
    row.sprite = testing_support::HeldText(sprite);
    return row;
}

TEST_F(ItemTablesTest, IconsAreKeyedByKindAndNumberAndTheFirstRowWins) {
    // Must exist before the load, because the skipped rows are reported while the table is being
    // indexed.
    LogCapture log;
    // Rows 1 and 2 share the key (3, 2), so "B" is dropped, while row 3 has the same numbers
    // swapped and is a key of its own. Kind 300 and number -1 are out of range, and each is
    // reported by its field.
    LoadRows<IconDefineDataPacket>(
        {Icon(1, 3, 2, "A"), Icon(2, 3, 2, "B"), Icon(3, 2, 3, "C"), Icon(4, 300, 1, "bad"), Icon(5, 1, -1, "bad")});
    EXPECT_EQ(GameData::Instance().GetIconDefine(3, 2)->sprite, "A");
    EXPECT_EQ(GameData::Instance().GetIconDefine(2, 3)->sprite, "C");
    EXPECT_EQ(GameData::Instance().GetIconDefine(44, 1), nullptr);
    EXPECT_TRUE(log.HasError("design data 'IconDefineDataPacket' row id 4 skipped: field 'icon'"));
    EXPECT_TRUE(log.HasError("row id 5 skipped: field 'no'"));
}

TEST_F(ItemTablesTest, ADropCountsItsEntriesUpToTheFirstEmptyOne) {
    DropGameData drop;
    testing_support::Writable(drop.itemtype)[0] = 3;
    testing_support::Writable(drop.itemtype)[1] = 7;
    // The types now read 3, 7, 0, 5: the count stops at the zero in third place and gives 2, so
    // the 5 behind it is not counted.
    testing_support::Writable(drop.itemtype)[3] = 5;
    EXPECT_EQ(drop.GetItemCount(), 2);
    for (auto& type : testing_support::Writable(drop.itemtype)) type = 1;
    EXPECT_EQ(drop.GetItemCount(), 20);
    testing_support::Writable(drop.itemtype)[0] = 0;
    EXPECT_EQ(drop.GetItemCount(), 0);
}

TEST_F(ItemTablesTest, AutoLoadoutsNeedARowAboveZero) {
    EXPECT_EQ(GameData::Instance().GetAutoRuneData(3), nullptr);
    std::vector<AutoRunesGameData> rows(5);
    for (int i = 0; i < 5; ++i) rows[i].id = i + 1;
    LoadRows<AutoRunesDataPacket>(rows);
    EXPECT_EQ(GameData::Instance().GetAutoRuneData(3)->id, 3);
    // An empty table replaces the one with five rows, so id 3 is gone again.
    LoadRows<AutoRunesDataPacket>({});
    EXPECT_EQ(GameData::Instance().GetAutoRuneData(3), nullptr);
}

} // namespace
