// Reward chests and PvP challenges worked out from the server's state and
// the design tables.
#include "player/social/SocialFixture.h"

#include "design/ChallengeDataPacket.h"
#include "design/ChestDataPacket.h"
#include "design/UseNumDataPacket.h"
#include "player/social/ManagerChallenge.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerReward.h"
#include "player/social/SocialApply.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// These serve both as design row ids and as the type bytes in queues and slots.
constexpr std::uint8_t A = 1, B = 2, C = 3;

// Sets up three chest designs of 3600, 7200 and 7200 seconds and a price of 5 for each unit of one
// minute. The chest manager is a shared instance, so it is cleared before and after each test.
class ChestTest : public SocialTest {
protected:
    ChestTest()
    {
        Install<ChestDataPacket>({Chest(A, 3600), Chest(B, 7200), Chest(C, 7200)});
        UseUnits(1, 5);
        ManagerChest::Instance().Clear();
    }
    ~ChestTest() override
    {
        ManagerChest::Instance().Clear();
        // The new chest mark and the granted rewards are reset separately from the queue.
        ManagerChest::Instance().NewChestType = 0;
        ManagerReward::Instance().ClearRewardAll();
    }

    static ChestGameData Chest(int id, int seconds)
    {
        ChestGameData row;
        row.id = id;
        row.Time = seconds;
        return row;
    }
    // One row with id 0 carries both numbers, at positions named by the manager's constants. A
    // later call in a test replaces the earlier prices.
    void UseUnits(int minutes, int cost)
    {
        UseNumGameData row;
        row.id = 0;
        row.value[ManagerChest::USE_NUM_TYPE_CHEST_UNLOCK_TIME] = minutes;
        row.value[ManagerChest::USE_NUM_TYPE_CHEST_UNLOCK_GOLD] = cost;
        Install<UseNumDataPacket>({row});
    }
    static ManagerChest& Chests() { return ManagerChest::Instance(); }
    // The server sends one remaining time for the whole queue. The types go in first, because
    // UpdateChestTime needs each chest's full duration to split that time.
    void Queue(std::vector<std::uint8_t> types, std::uint64_t seconds)
    {
        PlayerApply::ChestQueue(types);
        PlayerApply::ChestInfo(seconds, 3);
        Chests().UpdateChestTime();
    }
};

TEST_F(ChestTest, TheTimeLeftSplitsFromTheBackOfTheQueue)
{
    // The last chest takes its full 7200 of the 10000 seconds, the middle one gets the remaining
    // 2800, and nothing is left for the front one, which is therefore unlocked. The first chest
    // time is that of the first chest still locked, 2800.
    Queue({A, B, C}, 10000);
    const auto& queue = Chests().UnlockList;
    EXPECT_EQ(queue[2].Time, 7200);
    EXPECT_EQ(queue[1].Time, 2800);
    EXPECT_EQ(queue[0].Time, 0);
    EXPECT_TRUE(queue[0].isUnlock);
    EXPECT_FALSE(queue[1].isUnlock);
    EXPECT_EQ(Chests().GetUnlockChestNum(), 1);
    EXPECT_EQ(Chests().GetFirstChestTime(), 2800);
    EXPECT_EQ(Chests().GetUnlockSize(), 3);
}

TEST_F(ChestTest, ExactlyTheWholeTimeLeftKeepsTheChestLocked)
{
    // This is the boundary case: the time left equals the full duration, so the unlocking has not
    // advanced yet.
    Queue({A}, 3600);
    EXPECT_EQ(Chests().UnlockList[0].Time, 3600);
    EXPECT_FALSE(Chests().UnlockList[0].isUnlock);
}

TEST_F(ChestTest, NoTimeLeftUnlocksEveryChest)
{
    Queue({A, B, C}, 0);
    EXPECT_EQ(Chests().GetUnlockChestNum(), 3);
    EXPECT_EQ(Chests().GetFirstChestTime(), 0);
    ManagerChest::Instance().UnlockList.clear();
    EXPECT_EQ(Chests().GetFirstChestTime(), 0) << "an empty queue";
}

TEST_F(ChestTest, OpeningAtOncePaysPerStartedUnit)
{
    // The times are written by hand after Queue has run its update; another update would split the
    // server's time again and overwrite them.
    Queue({A, A, A}, 0);
    auto& queue = Chests().UnlockList;
    queue[0].Time = 90;
    queue[1].Time = 60;
    queue[2].Time = 0;
    // Units are rounded up: 90 seconds start two units of 60, which cost 2 times 5, while exactly
    // 60 seconds cost one unit. A chest with no time left is free.
    EXPECT_EQ(Chests().GetPrice(0), 10);
    EXPECT_EQ(Chests().GetPrice(1), 5);
    EXPECT_EQ(Chests().GetPrice(2), 0);
    EXPECT_EQ(Chests().GetPrice(3), std::nullopt) << "past the queue";
    EXPECT_EQ(Chests().GetPrice(-1), std::nullopt);
    // Dividing by a unit of zero has no result, so the price is absent, which differs from a price
    // of 0.
    UseUnits(0, 5);
    EXPECT_EQ(Chests().GetPrice(0), std::nullopt) << "a unit time of 0 has no price";
}

TEST_F(ChestTest, SlotsCountOnlyTheirChests)
{
    EXPECT_EQ(Chests().GetChestNum(), 0);
    // A slot of 0 is empty, so two of the four count.
    PlayerApply::ChestSlots({A, 0, C, 0});
    EXPECT_EQ(Chests().GetChestNum(), 2);
    PlayerApply::RewardGrant grant;
    // The second number of the reward, 2, is the one that ends up in NewChestType.
    grant.rewards.push_back({24, 2, 1, 0, 0, 0});
    PlayerApply::GainReward(grant);
    EXPECT_EQ(Chests().NewChestType, 2);
}

// Group 1 has two steps, ids 11 and 12, and group 2 has one, id 21. The manager has to be reloaded
// after the table is installed, and the join state is zeroed separately.
class ChallengeTest : public SocialTest {
protected:
    ChallengeTest()
    {
        Install<ChallengeDataPacket>({Row(11, 1, 0), Row(12, 1, 3), Row(21, 2, 2)});
        ManagerChallenge::Instance().Reload();
        ManagerChallenge::Instance().SetJoinChallengeInfo(0, 0, 0);
    }
    ~ChallengeTest() override
    {
        // The table goes first, so that Init runs without this test's rows.
        ChallengeDataPacket::ClearInstance();
        ManagerChallenge::Instance().Init();
        ManagerChallenge::Instance().SetJoinChallengeInfo(0, 0, 0);
    }
    static ChallengeGameData Row(int id, int group, int flag)
    {
        ChallengeGameData row;
        row.id = id;
        row.group = group;
        row.flag = flag;
        row.CostType = {7, 8};
        row.CostCount = {100, 5};
        return row;
    }
    static ManagerChallenge& Challenges() { return ManagerChallenge::Instance(); }
};

TEST_F(ChallengeTest, ARecordOutsideAGroupIsAnUnstoredEmptyOne)
{
    // The three cases are an index below zero, an index one past the end of group 1 and a group
    // that does not exist.
    for (auto [group, index] : {std::pair{1, -1}, std::pair{1, 2}, std::pair{5, 0}}) {
        const auto record = Challenges().GetChallengeInfo(group, index);
        EXPECT_EQ(record->nGroup, 0) << group << "/" << index;
        EXPECT_EQ(record->nGroupIndex, 0);
        // The first record is still held here, so the second cannot reuse its address, and
        // different pointers prove that each call makes a new one.
        EXPECT_NE(record, Challenges().GetChallengeInfo(group, index)) << "not stored";
    }
    // Steps count from 0, so index 1 is the second row of the group. GetAllChallenge counts
    // groups, which is why three rows give 2.
    EXPECT_EQ(Challenges().GetChallengeInfo(1, 1)->nID, 12);
    EXPECT_EQ(Challenges().GetListByGroup(1).size(), 2u);
    EXPECT_EQ(Challenges().GetAllChallenge().size(), 2u);
}

TEST_F(ChallengeTest, AnyJoinedGroupFinishesStepZeroOfEveryGroup)
{
    // Group 0 asks whether any group has been joined.
    EXPECT_FALSE(Challenges().IsJoinChallenge(0));
    EXPECT_FALSE(Challenges().IsChallengeFinish(1, 0));
    EXPECT_EQ(Challenges().currentChallenge()->nGroup, 0);
    PlayerApply::ChallengeJoin(2, 0, 1);
    EXPECT_TRUE(Challenges().IsJoinChallenge(0));
    EXPECT_TRUE(Challenges().IsJoinChallenge(2));
    EXPECT_FALSE(Challenges().IsJoinChallenge(1));
    // Group 2 was joined, yet step 0 of group 1 is finished as well; step 1 of group 2 is not.
    EXPECT_TRUE(Challenges().IsChallengeFinish(1, 0));
    EXPECT_FALSE(Challenges().IsChallengeFinish(2, 1));
    EXPECT_EQ(Challenges().currentChallenge()->nID, 21);
}

TEST_F(ChallengeTest, TheServerStateLandsOnTheGroupsFirstStepUntilTheNextReload)
{
    // The entry differs from the design row in its price type, 9 against 7, so the checks can tell
    // which source a value came from.
    PlayerApply::ChallengeEntry entry;
    entry.group = 1;
    entry.status = true;
    entry.buyCount = 2;
    entry.startSeconds = 0;
    entry.endSeconds = 3600;
    entry.priceType = {9, 0};
    entry.price = {50, 0};
    PlayerApply::ChallengeGroup(entry);
    const auto first = Challenges().GetChallengeInfo(1, 0);
    EXPECT_TRUE(first->bStatus);
    EXPECT_EQ(first->nBuyCount, 2);
    EXPECT_EQ(first->PriceType[0], 9);
    EXPECT_EQ(first->szEndTimeTimeString(), "") << "group 1 is no timed event";
    EXPECT_FALSE(Challenges().GetChallengeInfo(1, 1)->bStatus);

    // The same entry gives a time text for group 2: 3600 seconds left read as 01:00:00.
    entry.group = 2;
    PlayerApply::ChallengeGroup(entry);
    EXPECT_EQ(Challenges().GetChallengeInfo(2, 0)->szEndTimeTimeString(), "01:00:00");

    entry.group = 7;
    PlayerApply::ChallengeGroup(entry);
    EXPECT_EQ(Challenges().GetAllChallenge().size(), 2u) << "an unknown group changes nothing";

    // Reload builds the records from the design rows again, so the server's price type 9 gives way
    // to 7.
    Challenges().Reload();
    EXPECT_EQ(Challenges().GetChallengeInfo(1, 0)->PriceType[0], 7);
}

TEST_F(ChallengeTest, RewardBitsAreReadByStepAndGroup)
{
    ServerBitArray special, completed;
    // The two arrays are indexed differently. Special rewards use the challenge id, so bit 12 is
    // step 1 of group 1; completion uses the group number, so bit 2 is group 2.
    special.SetBit(12, true);
    completed.SetBit(2, true);
    PlayerApply::ChallengeSpRewards(special);
    PlayerApply::ChallengeCompleted(completed);
    EXPECT_TRUE(Challenges().IsSpRewardCollect(1, 1));
    EXPECT_FALSE(Challenges().IsSpRewardCollect(1, 0));
    EXPECT_TRUE(Challenges().IsChallengeCompleted(2));
    EXPECT_FALSE(Challenges().IsChallengeCompleted(1));
}

} // namespace
} // namespace game::testing
