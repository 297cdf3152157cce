/*
 * Checks what PlayerData::Install() connects to the rest of the game and that Uninstall()
 * disconnects it again. Scene switches reach the player data through SceneSwitchHooks, the end of
 * the value sync through a callback, and paid revives through the PayRebornServices instance. The
 * profile, the match and the unlocks are process-wide objects, so the fixture installs the hooks
 * before a test and uninstalls and clears afterwards.
 */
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
    // Runs before the destructor of PlayerTest, so the hooks are gone while the engine and the
    // recording sender are still there.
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
    // The checks follow a whole frame, so they see the state after the frame's work. IsTouched()
    // has to be asked before Instance(), because Instance() hands out a fresh object when there is
    // none.
    Frame();
    EXPECT_FALSE(PlayerGlobal::IsTouched());
    EXPECT_FALSE(ManagerMatch::IsTouched());
    EXPECT_EQ(PlayerGlobal::Instance()->Money(), 0);
    EXPECT_EQ(ManagerMatch::Instance()->FightType(), 0);
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(25)) << "kept until the login starts";

    SceneSwitchHooks::BeforeSwitch("login");
    EXPECT_FALSE(FunctionStateManager::Instance().CheckFunctionState(25));

    // The same switch without the hooks leaves bit 25 set, which shows that the installed hook
    // clears it and not the switch itself.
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

#include "rules/skills/PayRebornServices.h"
#include "core/SyncValueSystem.h"
#include "design/SkinDataPacket.h"
#include "player/profile/PlayerPayRebornServices.h"

namespace game {
namespace {

TEST_F(PlayerDataLifecycleTest, TheEndOfTheValueSyncStampsTheSyncDataModule)
{
    Frame();
    // An assertion that stops the test, since calling an empty callback on the next line would
    // fail.
    ASSERT_TRUE(SyncValueSystem::Services().markReceived);
    SyncValueSystem::Services().markReceived();
    EXPECT_TRUE(PlayerGlobal::Instance()->IsServerModuleTouched(eServerModule::SyncData, 0));
    PlayerData::Uninstall();
    EXPECT_FALSE(SyncValueSystem::Services().markReceived);
}

TEST_F(PlayerDataLifecycleTest, PaidRevivesAreCountedInTheMatchRecordsAndPayWithThePoints)
{
    // The table that turns a shown monster into a hero: skin 20 shows hero 2 as monster 602. The
    // player's heroes are {5, 2}, so a count for 602 belongs in place 1 of RebornCount.
    auto skins = std::make_shared<SkinDataPacket>();
    SkinGameData skin;
    skin.id = 20;
    skin.HeroID = 2;
    skin.IndexInHero = 0;
    skin.MonsterID = 602;
    skins->DataList.push_back(skin);
    skins->Init();
    skins->Touch();

    PayRebornServices* services = PayRebornServices::Instance();
    ASSERT_NE(services, nullptr);
    auto player = std::make_shared<MatchPlayer>();
    player->PlayerID = 7;
    player->HeroID = {5, 2};
    ManagerMatch::Instance()->PlayerList().push_back(player);

    EXPECT_EQ(services->GetRebornCount(7, false, 602), 0);
    services->SetRebornCount(7, false, 602, 2);
    // With true the count goes to TowerRebornCount and the monster number plays no part.
    services->SetRebornCount(7, true, 0, 1);
    EXPECT_EQ(player->RebornCount[1], 2);
    EXPECT_EQ(player->TowerRebornCount, 1);
    EXPECT_EQ(services->GetRebornCount(7, true, 0), 1);
    // An unknown monster or player gives nullopt, which a caller can tell from a known hero with 0
    // revives.
    EXPECT_EQ(services->GetRebornCount(7, false, 601), std::nullopt) << "no hero of the player shows as 601";
    EXPECT_EQ(services->GetRebornCount(8, true, 0), std::nullopt) << "no such player";
    services->SetRebornCount(8, true, 0, 4);

    EXPECT_EQ(services->nTotalPoint(), 0);
    PlayerPayRebornServices::SetTotalPoints([] { return 150; });
    EXPECT_EQ(services->nTotalPoint(), 150);
    // Takes the function out again, as it is set on the class and would otherwise still report 150
    // in later tests.
    PlayerPayRebornServices::SetTotalPoints(nullptr);
    EXPECT_FALSE(services->isNotMainPlayer());
    ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_VIEW);
    EXPECT_TRUE(services->isNotMainPlayer());

    PlayerData::Uninstall();
    EXPECT_EQ(PayRebornServices::Instance(), nullptr);
    SkinDataPacket::ClearInstance();
}

} // namespace
} // namespace game
