// The development server's sample player, as the login messages it sends,
// fills the player through the receiver's handlers alone.
#include "receiver/ReceiverFixture.h"

#include "devserver/DevLoginBurst.h"
#include "player/PlayerDataLifecycle.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"

#include "support/SamplePlayerFixture.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The burst fills many shared managers at once, so the player data is cleared on both sides. The
// base fixture is constructed before this clearing and destroyed after it.
class ReceiverLoginBurstTest : public testing::ReceiverTest {
protected:
    ReceiverLoginBurstTest() { PlayerData::Clear(); }
    ~ReceiverLoginBurstTest() override { PlayerData::Clear(); }

    // Turns the sample player's JSON text into the list of login messages. The result is checked
    // with EXPECT_TRUE because the ASSERT macros need a function that returns void. On failure the
    // reason is printed and an empty list comes back, so the caller sends nothing and its value
    // checks fail, instead of an empty optional being read.
    static std::vector<testing::Bytes> Burst()
    {
        std::string error;
        auto burst = devserver::DevLoginBurst::FromSample(nlohmann::json::parse(testing_support::SamplePlayerText()),
                                                          error);
        EXPECT_TRUE(burst) << error;
        return burst.value_or(std::vector<testing::Bytes>{});
    }
};

TEST_F(ReceiverLoginBurstTest, TheSamplePlayerArrivesThroughTheHandlers)
{
    // The capture has to exist before the first message is sent, since a message id without a
    // handler shows up only as a warning in the log.
    testing_support::LogCapture log;
    for (const testing::Bytes& message : Burst()) Send(message);
    EXPECT_THAT(log.Lines(engine::LogType::Warning), Not(Contains(HasSubstr("unregister recvd fun"))))
        << "every id has its handler";

    // Everything from here on compares with the sample player's text. A change to that sample has
    // to be followed by the numbers below.
    PlayerGlobal& player = Player();
    EXPECT_EQ(player.playerID(), 10001u);
    EXPECT_EQ(player.Name(), "Ayla");
    EXPECT_EQ(player.level(), 12);
    EXPECT_EQ(player.Money(), 12500);
    EXPECT_EQ(player.Energy(), 24);
    EXPECT_EQ(player.GetPlayerRank(), 2);
    EXPECT_EQ(player.Rank_Score, 1210);
    EXPECT_TRUE(player.IsServerModuleTouched(eServerModule::Self | eServerModule::FunctionState |
                                                 eServerModule::SyncState,
                                             0));
    EXPECT_TRUE(player.IsServerModuleTouched(
        eServerModule::Hero | eServerModule::Rune | eServerModule::Weapon | eServerModule::Skill, 0))
        << "heroes and equipment come with the burst";
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_ADVENTURE));
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionTutorialPlay());
    EXPECT_EQ(FunctionStateManager::Instance().GetFunctionTutorial(), FunctionStateManager::FUNCTION_TYPE_DAILY_STAGE);
    EXPECT_EQ(StageManager::Instance().MaxDailyStageTime, 5);
    EXPECT_EQ(ManagerPayStore::Instance().nTotalPoint(), 450);
    EXPECT_FALSE(ManagerPayStore::Instance().bFirstPayState);
    EXPECT_TRUE(ManagerPayStore::Instance().isOpen(12));
    // Paired with item 12 above: one open and one closed item show that the state is kept for each
    // item and is not one answer for the whole store.
    EXPECT_FALSE(ManagerPayStore::Instance().isOpen(14)) << "the sample keeps one desktop item off sale";
    const auto gacha = ManagerGashapon::Instance().GetItem(3);
    // The lookup gives a pointer, so this has to stop the test before the lines below read through
    // it.
    ASSERT_NE(gacha, nullptr);
    EXPECT_TRUE(gacha->bIsOpen);
    EXPECT_EQ(gacha->nPriceType2, 7);
    EXPECT_EQ(gacha->nPrice2, 1200) << "the gacha offers come with the burst";
    // Open missions: one on the daily board, two on the expert board (the
    // daily trial that leads to the daily page, the ladder), one on the
    // achievement board.
    const ManagerActivity& activities = ManagerActivity::Instance();
    // The first argument picks the board: 4 is the daily one, 2 the expert one and 6 the
    // achievement one.
    EXPECT_EQ(activities.GetCount(4, false), 1);
    EXPECT_EQ(activities.GetCount(2, false), 2);
    EXPECT_EQ(activities.GetCount(6, false), 1);
    const auto daily = activities.GetItem(101);
    ASSERT_NE(daily, nullptr);
    // Mission 101 is still open, with MatchNum 1 below IfNum 2, in contrast to mission 102 below,
    // which arrives finished.
    EXPECT_EQ(daily->MatchNum, 1);
    EXPECT_EQ(daily->IfNum, 2);
    EXPECT_EQ(daily->ThenType, SingleActivity::THENTYPE_REWARD);
    EXPECT_EQ(daily->Thenv3, 300);
    EXPECT_TRUE(activities.GetItem(102)->Impact) << "done";
    // The forge sale times gacha 10 for a day.
    const auto sale = activities.GetActivityImpactID(SingleActivity::THENTYPE_GASHA_SALE, 10);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->ID, 401);
    EXPECT_TRUE(sale->InActivityTime);
    // One day in seconds: 24 * 60 * 60 = 86400.
    EXPECT_EQ(sale->EndTime(), 86400);
    // The lookup matches the gacha id as well as the kind of effect. Gacha 3 is on offer, as
    // checked above, but the sale covers gacha 10 alone, so nothing is found for it.
    EXPECT_EQ(activities.GetActivityImpactID(SingleActivity::THENTYPE_GASHA_SALE, 3), nullptr);
}

} // namespace
} // namespace game
