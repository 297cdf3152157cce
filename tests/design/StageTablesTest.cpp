/*
 * Builds small design tables in memory and checks how their lookups filter, group and reject rows.
 * Helper functions make one row each with just the fields a test cares about, LoadRows turns them
 * into a table, and the test queries it. Where a bad row is expected, a LogCapture opened before
 * the load collects the error, which is matched by table, row id and field.
 */
#include "design/ChallengeDataPacket.h"
#include "design/DesignTestSupport.h"
#include "design/MapEventDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/TutorialDataPacket.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

namespace {

using design_test::LoadRows;
using design_test::LogCapture;
using namespace game;

class StageTablesTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so the tables one test loads don't carry over to
    // the next.
    void TearDown() override {
        MapEventDataPacket::ClearInstance();
        ChallengeDataPacket::ClearInstance();
        TutorialDataPacket::ClearInstance();
    }
};

// For type 99, include is the group whose rows are pulled in; other rows leave it 0.
MapEventGameData Event(int group, int difficulty, int type, int include = 0) {
    MapEventGameData row;
    row.group_id = group;
    row.difficulty = difficulty;
    row.event_type = type;
    testing_support::Writable(row.event_arg)[0] = include;
    return row;
}

// Difficulty 0 matches every request. Asking for 1 gives type 1 plus type 5 through the include of
// group 41; asking for 2 gives types 1 and 3, since the included row is for difficulty 1 only.
TEST_F(StageTablesTest, MapEventsTakeTheirDifficultyAndExpandIncludes) {
    auto table = LoadRows<MapEventDataPacket>({Event(40, 0, 1), Event(40, 2, 3), Event(40, 0, 99, 41), Event(41, 1, 5)});
    auto one = table->GetMapEvent(40, 1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0]->event_type, 1);
    EXPECT_EQ(one[1]->event_type, 5);
    auto two = table->GetMapEvent(40, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1]->event_type, 3);
    EXPECT_TRUE(table->GetMapEvent(7, 1).empty());
}

// The group includes itself: the include adds nothing and is logged, while the group's ordinary
// row still comes back.
TEST_F(StageTablesTest, AMapEventIncludeCycleIsCut) {
    LogCapture log;
    MapEventGameData self = Event(1, 0, 99, 1);
    self.id = 1;
    auto table = LoadRows<MapEventDataPacket>({self, Event(1, 0, 2)});
    auto events = table->GetMapEvent(1, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->event_type, 2);
    EXPECT_TRUE(log.HasError("design data 'MapEventDataPacket' row id 1: field 'event_arg'"));
}

// A rectangle is x, y, last x, last y, both ends included, so x may reach 5 and 6 drops the row.
// With pos_type 3 the same fields are not cells, so -5 and 99 pass.
TEST_F(StageTablesTest, ARectangleOffTheBoardIsSkippedButOtherPositionsAreNotCells) {
    MapEventGameData inside = Event(1, 0, 1);
    inside.pos_type = 1;
    inside.pos_arg = testing_support::Held({0, 0, 5, 7});
    MapEventGameData outside = inside;
    outside.pos_arg = testing_support::Held({0, 0, 6, 7});
    MapEventGameData tag = Event(1, 0, 1);
    tag.pos_type = 3;
    tag.pos_arg = testing_support::Held({1001, -5, 99, 0});
    LogCapture log;
    auto table = LoadRows<MapEventDataPacket>({inside, outside, tag});
    EXPECT_EQ(table->GetMapEvent(1, 1).size(), 2u);
    EXPECT_TRUE(log.HasError("design data 'MapEventDataPacket' row id 0 skipped: field 'pos_arg' [2] is 6"));
}

ChallengeGameData Challenge(int group, const char* name = "") {
    ChallengeGameData row;
    row.group = group;
    row.name = testing_support::HeldText(name);
    return row;
}

TEST_F(StageTablesTest, ChallengeGroupsCountTheirRows) {
    LogCapture log;
    auto table =
        LoadRows<ChallengeDataPacket>({Challenge(1, "a"), Challenge(1, "b"), Challenge(3), Challenge(2), Challenge(101)});
    EXPECT_EQ(table->GetMaxGroupID(), 2);
    EXPECT_EQ(table->GetMaxID(1), 2);
    EXPECT_EQ(table->GetMaxID(5), 0);
    // The row of group 101 was skipped at load, so its group counts as empty, like the unknown
    // group 5.
    EXPECT_EQ(table->GetMaxID(101), 0);
    EXPECT_EQ(table->GetChallengeData(1, 1)->name, "b");
    // Indexes start at 0, so a group of two rows ends at index 1.
    EXPECT_EQ(table->GetChallengeData(1, 2), nullptr);
    EXPECT_EQ(table->GetChallengeData(1, -1), nullptr);
    EXPECT_TRUE(table->GetChallengeGroupData(9).empty());
    EXPECT_EQ(table->GetMaxID(), -1);
    EXPECT_TRUE(log.HasError("design data 'ChallengeDataPacket' row id 0 skipped: field 'group' is 101"));
}

TutorialGameData Step(int group, int platform) {
    TutorialGameData row;
    row.group = group;
    row.Platform = platform;
    return row;
}

// Platforms 0 and 8 are kept and 4 is dropped. Group 2 loses its only row and then reads as null,
// just like group 3, which never had one.
TEST_F(StageTablesTest, TutorialsKeepOnlyThisClientsPlatforms) {
    auto table = LoadRows<TutorialDataPacket>({Step(1, 0), Step(1, 4), Step(1, 8), Step(2, 4)});
    ASSERT_NE(table->GetTutorial(1), nullptr);
    EXPECT_EQ(table->GetTutorial(1)->size(), 2u);
    EXPECT_EQ(table->GetTutorial(2), nullptr);
    EXPECT_EQ(table->GetTutorial(3), nullptr);
}

TEST_F(StageTablesTest, StageFlagsReadAsTheirQueries) {
    StageGameData stage;
    // 320 is 256 + 64, so two flag bits are set.
    stage.flag = 320;
    EXPECT_TRUE(stage.CanPayReBorn());
    EXPECT_TRUE(stage.CanSkipGameset());
    EXPECT_FALSE(stage.CanBlockControl());
}

} // namespace
