/*
 * Checks StageManager against stage rows built in memory. A test usually installs a
 * StageDataPacket through Load and then constructs a manager, which must come second because its
 * records are there as soon as it is constructed. Progress goes in through setters for single
 * stages or whole bit arrays and is read back through queries by stage, group, kind or hero. The
 * tower test reads static design data, and the last test sends messages through PlayerApply to the
 * shared instance.
 */
#include "player/profile/StageManager.h"

#include "design/MapEventDataPacket.h"
#include "design/StageDataPacket.h"
#include "player/PlayerDataLifecycle.h"
#include "player/profile/StageApply.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace game {
namespace {

// Defaults let a test spell out just the leading columns it needs. The heroes list refers to a
// temporary array, so a Row has to be consumed within the Load call it is written in.
struct Row {
    int id;
    int group = 0;
    int ifopen = 0;
    int openvalue = 0;
    std::initializer_list<std::int32_t> heroes = {};
    int eventGroup = 0;
};

class StageManagerTest : public ::testing::Test {
protected:
    // The tables are shared by the whole process, so they are dropped here to keep one test's rows
    // out of the next.
    ~StageManagerTest() override
    {
        StageDataPacket::ClearInstance();
        MapEventDataPacket::ClearInstance();
    }

    static void Load(std::initializer_list<Row> rows)
    {
        // Nothing returns this table: Init and Touch are what let a manager built later find its
        // rows.
        auto table = std::make_shared<StageDataPacket>();
        for (const Row& r : rows) {
            StageGameData row;
            row.id = r.id;
            row.group = r.group;
            row.ifopen = r.ifopen;
            row.openvalue = r.openvalue;
            row.needhero = testing_support::Held(r.heroes);
            row.event_group = r.eventGroup;
            row.name = "stage";
            table->DataList.push_back(row);
        }
        table->Init();
        table->Touch();
    }
};

TEST_F(StageManagerTest, RecordsAreFoundByIdAndMissingIdsGiveNone)
{
    // The ids are given out of order on purpose: Items() must still start with 1 and end with 7.
    Load({{7}, {1}, {3}});
    StageManager stages;
    ASSERT_EQ(stages.Items().size(), 3u);
    EXPECT_EQ(stages.Items()[0].ID, 1);
    EXPECT_EQ(stages.Items()[2].ID, 7);
    for (int id : {1, 3, 7}) {
        ASSERT_NE(stages.GetItem(id), nullptr) << id;
        EXPECT_EQ(stages.GetItem(id)->ID, id);
    }
    // The misses lie below the first id, in the gap between 3 and 7, above the last id and below
    // zero.
    for (int id : {0, 4, 8, -1})
        EXPECT_EQ(stages.GetItem(id), nullptr) << id;
    EXPECT_EQ(stages.GetItem(1)->Name, "stage");

    // Without a table a manager can still be constructed; it just holds no records.
    StageDataPacket::ClearInstance();
    StageManager empty;
    EXPECT_EQ(empty.GetItem(1), nullptr);
}

TEST_F(StageManagerTest, AGroupedStageKeepsItsProgressInTheGroup)
{
    // 1201 and 1202 share group 12, while 4005 has group 0 and so keeps its own state.
    Load({{1201, 12}, {1202, 12}, {1301, 13}, {4005}});
    StageManager stages;
    stages.SetStageOpen(1201, true);
    EXPECT_TRUE(stages.IsStageOpen(1202)) << "the group shares one state";
    EXPECT_FALSE(stages.IsStageOpen(1301));
    EXPECT_FALSE(stages.IsStageOpen(4005));
    EXPECT_EQ(stages.GetAllOpenDailyGroupID(), std::vector<int>{12});

    // This array is indexed by group number, not by stage id. It holds bit 13 alone, so the open
    // state of group 12 is lost.
    ServerBitArray groups;
    groups.SetBit(13, true);
    stages.SetGroupOpen(groups);
    EXPECT_FALSE(stages.IsStageOpen(1201)) << "the whole array was replaced";
    EXPECT_TRUE(stages.IsStageOpen(1301));

    stages.SetStageOpen(4005, true);
    EXPECT_TRUE(stages.IsStageOpen(4005));
    ServerBitArray open;
    open.SetBit(4005, true);
    stages.SetStageOpen(open);
    EXPECT_TRUE(stages.IsStageOpen(4005)) << "bit 4005 of the stage array";
    stages.SetStageOpen(9999, true);
    EXPECT_FALSE(stages.IsStageOpen(9999)) << "an unknown stage";
}

TEST_F(StageManagerTest, StarsCountTheThreeArraysAndAStarIndexOutsideThemChangesNothing)
{
    Load({{4001}, {4002, 40}});
    StageManager stages;
    // Star indexes run from 0 to 2. With 0 and 2 set the count is 2, and the stage already counts
    // as finished although star 1 is missing.
    stages.SetStagefinishStar(4001, 0, true);
    stages.SetStagefinishStar(4001, 2, true);
    EXPECT_EQ(stages.GetStarNum(4001), 2);
    EXPECT_TRUE(stages.IsStageFinish(4001));
    // The indexes lie just outside and far outside 0 to 2, and go through the single-stage setter
    // as well as both array setters. 4001 has no group and 4002 has one, so both kinds of stage
    // are tried.
    for (int n : {-1, 3, -100, 1000}) {
        stages.SetStagefinishStar(4001, n, true);
        stages.SetStagefinishStar(4002, n, true);
        ServerBitArray all;
        all.SetBit(4001, true);
        stages.SetStagefinishStar(n, all);
        stages.SetGroupfinishStar(n, all);
    }
    EXPECT_EQ(stages.GetStarNum(4001), 2);
    EXPECT_EQ(stages.GetStarNum(4002), 0);
    EXPECT_FALSE(stages.IsStageFinish(4002));
    EXPECT_EQ(stages.GetStarNum(12345), 0);
}

TEST_F(StageManagerTest, StageKindsFollowTheIdRanges)
{
    struct Case {
        int id, difficulty;
        bool adventure;
    };
    // Difficulty -1 accepts the whole adventure range, 4001 to 9999, with 4000 and 10000 just
    // outside. A given difficulty narrows it: 5000 belongs to 1, 6001 to 2 and 8001 to 3, while 0
    // and 4 match nothing for 5000.
    for (const Case& c : {Case{4001, -1, true}, Case{9999, -1, true}, Case{4000, -1, false},
                          Case{10000, -1, false}, Case{5999, 2, false}, Case{6001, 2, true}, Case{8001, 3, true},
                          Case{5000, 1, true}, Case{5000, 4, false}, Case{5000, 0, false}}) {
        EXPECT_EQ(SingleStage(c.id).IsAdventureStage(c.difficulty), c.adventure) << c.id << " " << c.difficulty;
    }
    EXPECT_TRUE(SingleStage(81).IsPVPTutorialStage());
    EXPECT_FALSE(SingleStage(96).IsPVPTutorialStage());
    EXPECT_TRUE(SingleStage(1999).IsDailyStage());
    EXPECT_TRUE(SingleStage(2001).IsWeaponHuntStage());
    EXPECT_TRUE(SingleStage(3999).IsEventStage());
    EXPECT_TRUE(SingleStage(15001).IsPracticeStage());
    EXPECT_TRUE(SingleStage(16999).IsChallengeStage());
}

TEST_F(StageManagerTest, ReloadLinksWhatAStageOpensAndIndexesTheHeroesStages)
{
    // The columns are id, group, ifopen, openvalue and heroes. Rows 4002 and 4003 both have ifopen
    // 2 and openvalue 4001, so each claims to follow 4001 and the later one wins.
    Load({{4001, 0, 1, 0, {2, 0}}, {4002, 0, 2, 4001, {2}}, {4003, 0, 2, 4001, {3}}, {6001, 0, 1, 0, {2}},
          {15001, 0, 1, 0, {2}}, {16001, 0, 1, 0, {3}}});
    StageManager stages;
    EXPECT_EQ(stages.GetItem(4001)->NextOpenStage, 4003) << "the last row naming 4001";
    EXPECT_EQ(stages.GetItem(4002)->NextOpenStage, 0);
    // Difficulty -1 takes every adventure stage of the hero. Difficulty 1 drops 6001, and 15001
    // appears in neither list because it is a practice stage.
    EXPECT_EQ(stages.GetOpenAdventureStage(2, -1), (std::vector<int>{4001, 4002, 6001}));
    EXPECT_EQ(stages.GetOpenAdventureStage(2, 1), (std::vector<int>{4001, 4002}));
    EXPECT_EQ(stages.GetOpenAdventureStage(9, -1), std::vector<int>{});
    EXPECT_EQ(stages.GetPracticeStage(2), std::vector<int>{15001});
    EXPECT_EQ(stages.GetChallengeStage(3), std::vector<int>{16001});

    // A later load brings rows the first did not have and keeps what went.
    Load({{4002, 0, 2, 4001, {2}}, {4004, 0, 2, 4002, {4}}});
    // The manager took its records from the first table, so the new rows need an explicit Reload.
    // It merges: 4004 is added and 4002 gains a follower.
    stages.Reload();
    ASSERT_NE(stages.GetItem(4004), nullptr);
    EXPECT_EQ(stages.GetItem(4002)->NextOpenStage, 4004);
    EXPECT_EQ(stages.GetItem(4001)->NextOpenStage, 4003) << "4001's row is gone: it keeps its values";
    EXPECT_EQ(stages.GetOpenAdventureStage(4, -1), std::vector<int>{4004});
}

TEST_F(StageManagerTest, OpenGroupsAreListedOnceAndOnlyForGroupedStages)
{
    // Stages 82 and 1003 get opened but have no group, so they are left out. Group 9 is missing
    // because 3002 stays closed. The PvP tutorial list holds stage ids, hence 81 and not 8.
    Load({{81, 8}, {82, 0}, {1001, 5}, {1002, 5}, {1003, 0}, {2001, 6}, {3001, 7}, {3002, 9}});
    StageManager stages;
    for (int id : {81, 82, 1001, 1003, 2001, 3001})
        stages.SetStageOpen(id, true);
    EXPECT_EQ(stages.GetAllOpenDailyGroupID(), std::vector<int>{5});
    EXPECT_EQ(stages.GetAllOpenLengendGroupID(), std::vector<int>{6});
    EXPECT_EQ(stages.GetAllOpenEventGroupID(), std::vector<int>{7});
    EXPECT_EQ(stages.GetAllPvpTutorialStage(), std::vector<int>{81});
    EXPECT_EQ(stages.GetItemsByGroup(5).size(), 2u);
}

TEST_F(StageManagerTest, TowersAreTheStagesCellTagsOf1001And1002)
{
    // Only 4001 points to event group 7; 4002 keeps the default 0.
    Load({{4001, 0, 1, 0, {}, 7}, {4002}});
    auto events = std::make_shared<MapEventDataPacket>();
    int id = 1;
    // All three rows have action type 4, but only tags 1001 and 1002 count, which gives 2 towers.
    for (int tag : {1001, 1002, 1003}) {
        MapEventGameData event;
        event.id = id++;
        event.group_id = 7;
        event.action_type = 4;
        event.action_arg = {tag, 0, 0};
        events->DataList.push_back(event);
    }
    // This row carries a counted tag under action type 3, so it must not raise the result to 3.
    MapEventGameData other;
    other.id = id++;
    other.group_id = 7;
    other.action_type = 3;
    other.action_arg = {1001, 0, 0};
    events->DataList.push_back(other);
    events->Init();
    events->Touch();
    EXPECT_EQ(StageManager::GetStageTowerNum(4001), 2);
    EXPECT_EQ(StageManager::GetStageTowerNum(4002), 0) << "no event group";
    EXPECT_EQ(StageManager::GetStageTowerNum(777), 0) << "no row";
}

TEST_F(StageManagerTest, TheStageModuleFillsEveryArrayAndTheDailyValues)
{
    Load({{5}, {1201, 12}});
    // The shared manager may have been filled before these rows were installed, so it is reloaded
    // after Load.
    PlayerData::Reload();
    StageManager& stages = StageManager::Instance();
    PlayerApply::StageProgress progress;
    // Stage 5 has no group and reads bit 5 of the stage arrays; 1201 reads bit 12 of the group
    // arrays. One star array is set for each, so both counts are 1.
    progress.stageOpen.SetBit(5, true);
    progress.stageStar[1].SetBit(5, true);
    progress.groupStar[2].SetBit(12, true);
    progress.groupSpecial.SetBit(12, true);
    progress.maxDaily = 5;
    progress.dailyCompleted = 2;
    PlayerApply::StageModuleAll(progress);
    EXPECT_TRUE(stages.IsStageOpen(5));
    EXPECT_EQ(stages.GetStarNum(5), 1);
    EXPECT_EQ(stages.GetStarNum(1201), 1);
    EXPECT_TRUE(stages.IsSpecialCollect(1201));
    EXPECT_FALSE(stages.IsSpecialCollect(5));
    EXPECT_EQ(stages.MaxDailyStageTime, 5);
    EXPECT_EQ(stages.DailyCompleteTime, 2);

    PlayerApply::StageModuleStage(5, true, true, false, false, true);
    EXPECT_EQ(stages.GetStarNum(5), 1);
    EXPECT_TRUE(stages.IsSpecialCollect(5));
    PlayerApply::StageModuleDaily(6, 3);
    EXPECT_EQ(stages.MaxDailyStageTime, 6);
    EXPECT_EQ(stages.DailyCompleteTime, 3);
    // A default progress has no bits set, and the full message replaces what was stored instead of
    // merging with it.
    PlayerApply::StageModuleAll({});
    EXPECT_FALSE(stages.IsStageOpen(5));
}

} // namespace
} // namespace game
