/*
 * Checks messages that update the player's progress: weapons, pay items, stages, quests and rank.
 * The fixture loads tiny design tables and reloads the managers from them, then each test sends a
 * message and reads the result from the manager singletons or the player. A pay item or stage
 * record only takes effect when the tables hold its id, so ids used in the tests must match the
 * rows loaded here.
 */
#include "receiver/ReceiverFixture.h"

#include "design/DesignTestSupport.h"
#include "design/PayitemDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerQuest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using testing::Message;

class ReceiverProgressTest : public testing::ReceiverTest {
protected:
    ReceiverProgressTest()
    {
        WeaponGameData a, b;
        a.id = 5001;
        b.id = 8000;
        // Rows must be loaded before the Reload calls below, as the managers build their items
        // from the tables; the shared pointers keep the tables alive for the test.
        weapons = design_test::LoadRows<WeaponDataPacket>({a, b});
        PayitemGameData pay;
        pay.id = 5;
        pay.group = ManagerPayStore::PAYMENT_GROUP_ORVO_ANDOIRD;
        payItems = design_test::LoadRows<PayitemDataPacket>({pay});
        StageGameData stage;
        stage.id = 5;
        stages = design_test::LoadRows<StageDataPacket>({stage});
        ManagerWeapon::Instance().Reload();
        ManagerPayStore::Instance().Reload();
        StageManager::Instance().Reload();
    }
    ~ReceiverProgressTest() override
    {
        ManagerWeapon::Instance().Clear();
        WeaponDataPacket::ClearInstance();
        PayitemDataPacket::ClearInstance();
        StageDataPacket::ClearInstance();
        // Without their tables the managers hold nothing.
        ManagerPayStore::Instance().Reload();
        StageManager::Instance().Reload();
    }

    std::shared_ptr<WeaponDataPacket> weapons;
    std::shared_ptr<PayitemDataPacket> payItems;
    std::shared_ptr<StageDataPacket> stages;
};

TEST_F(ReceiverProgressTest, WeaponCountsAreSetOnlyLockByteOneLocksAndARemovalClears)
{
    ManagerWeapon& manager = ManagerWeapon::Instance();
    ASSERT_NE(manager.GetItem(8000), nullptr);
    // A count of 4 beforehand makes the later 0 proof of the removal, since an untouched weapon
    // might be 0 anyway.
    manager.GetItem(8000)->Count(4);
    SendFixture("506_weapon.hex");
    EXPECT_EQ(manager.GetItem(5001)->Count(), 3);
    EXPECT_FALSE(manager.GetItem(5001)->Lock());
    EXPECT_EQ(manager.GetItem(8000)->Count(), 0);
    EXPECT_TRUE(Player().IsServerModuleTouched(eServerModule::Weapon, 0));
}

TEST_F(ReceiverProgressTest, APayItemStatusOpensItsItemAndAnIdWithoutAnItemIsDropped)
{
    SendFixture("111_pay_store.hex");
    EXPECT_TRUE(ManagerPayStore::Instance().isOpen(5));

    testing_support::LogCapture log;
    // The item id is the record key less 100: 0x7FFFFFFF is 2147483647, which gives the 2147483547
    // in the log. No loaded row has that id.
    Send(Message(111).records(1).record(0x7FFFFFFF).u8(1));
    EXPECT_THAT(log.Lines(engine::LogType::Warning), Contains(HasSubstr("no pay item 2147483547")));
    EXPECT_FALSE(ManagerPayStore::Instance().isOpen(2147483547));
}

TEST_F(ReceiverProgressTest, AStageRecordSetsItsFlagsAndAnIdWithoutAStageIsDropped)
{
    SendFixture("489_stage.hex");
    const StageManager& manager = StageManager::Instance();
    EXPECT_TRUE(manager.IsStageOpen(5));
    EXPECT_EQ(manager.MaxDailyStageTime, 3);
    EXPECT_EQ(manager.DailyCompleteTime, 1);

    testing_support::LogCapture log;
    // The key goes through the same subtraction of 100, so the five bytes belong to stage
    // 2147483547, which has no row.
    Send(Message(489).records(1).record(0x7FFFFFFF).u8(1).u8(1).u8(1).u8(1).u8(1));
    EXPECT_THAT(log.Lines(engine::LogType::Warning), Contains(HasSubstr("no stage 2147483547")));
    EXPECT_FALSE(manager.IsStageOpen(2147483547));
}

TEST_F(ReceiverProgressTest, QuestsAndTheRankPositionAreStored)
{
    SendFixture("039_quest.hex");
    EXPECT_EQ(ManagerQuest::Instance().TodayDeleteCount(), 4);
    // The destructor leaves ManagerQuest alone, so the test puts the count back itself.
    ManagerQuest::Instance().SetTodayDeleteCount(0);

    Player().playerID(42);
    SendFixture("300_rank.hex");
    EXPECT_EQ(Player().Rank_ranking(), 7);
}

} // namespace
} // namespace game
