#include "player/PlayerDataLifecycle.h"

#include "core/ServerBitArray.h"
#include "design/GameData.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneSwitchHooks.h"

#include "player/PlayerFixture.h"

namespace game {
namespace {

class PlayerDataLifecycleTest : public testing::PlayerTest {
protected:
    PlayerDataLifecycleTest() { PlayerData::Install(); }
    ~PlayerDataLifecycleTest() override
    {
        PlayerData::Uninstall();
        PlayerData::Clear();
    }
};

TEST_F(PlayerDataLifecycleTest, TheReturnToLoginStartsAFreshProfileAndMatchAndTheLoginForgetsUnlocks)
{
    PlayerGlobal::Instance()->Money(500);
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_RANK_1V1);
    ServerBitArray unlocks;
    unlocks.SetBit(25, true);
    FunctionStateManager::Instance().SetFunctionStateData(unlocks);

    SceneSwitchHooks::BeforeSwitch("temp");
    Frame();
    EXPECT_FALSE(PlayerGlobal::IsTouched());
    EXPECT_FALSE(ManagerMatch::IsTouched());
    EXPECT_EQ(PlayerGlobal::Instance()->Money(), 0);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(25)) << "kept until the login starts";

    SceneSwitchHooks::BeforeSwitch("login");
    EXPECT_FALSE(FunctionStateManager::Instance().CheckFunctionState(25));

    PlayerData::Uninstall();
    FunctionStateManager::Instance().SetFunctionStateData(unlocks);
    SceneSwitchHooks::BeforeSwitch("login");
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(25)) << "uninstalled";
}

TEST_F(PlayerDataLifecycleTest, ADestroyedMatchNoLongerStandsForTheBattle)
{
    MatchServices::SetInstance(ManagerMatch::Instance());
    ManagerMatch::Untouch();
    Frame();
    EXPECT_EQ(MatchServices::Instance(), nullptr);
}

} // namespace
} // namespace game
