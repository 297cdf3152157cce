// What every main-scene switch does for the battles.

#include "battle/flow/BattleSwitchDuties.h"
#include "battle/flow/ManagerReplay.h"
#include "engine/core/Time.h"
#include "scenes/SceneSwitchHooks.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Installs the duties for each test and afterwards removes them. The replay and the clock are
// shared by the whole process, so the destructor also resets both; otherwise a kept replay or a
// slowed clock would leak into the next test.
class BattleSwitchDutiesTest : public ::testing::Test {
protected:
    BattleSwitchDutiesTest() { BattleSwitchDuties::Install(); }
    ~BattleSwitchDutiesTest() override
    {
        BattleSwitchDuties::Uninstall();
        ManagerReplay::Instance().ClearReplayData();
        engine::Time::Reset();
    }

    // Gives every field that the tests look at a value that differs from its cleared state, so
    // that a dropped replay can be told from a kept one.
    static void WatchAReplay()
    {
        ManagerReplay& replay = ManagerReplay::Instance();
        replay.ReplayMode = true;
        replay.ReplayData = {1, 2, 3};
        replay.ReplayLog = {{7, 0}};
        replay.ReplayHeader.ReplayID = "watched";
    }
};

TEST_F(BattleSwitchDutiesTest, EverySwitchPutsTheClockBackToItsNormalPace)
{
    for (const char* scene : {"battle", "lobby", "temp", "login"}) {
        // Slowed anew for each scene, so a reset done by an earlier switch cannot make a later one
        // pass.
        engine::Time::SetTimeScale(0.5f);
        SceneSwitchHooks::BeforeSwitch(scene);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << scene;
    }
}

TEST_F(BattleSwitchDutiesTest, LeavingTheBattlesDropsTheReplayAndEnteringOneKeepsIt)
{
    struct Case {
        const char* scene;
        bool kept;
    };
    for (const Case& c : {Case{"battle", true}, Case{"lobby", false}, Case{"temp", false}, Case{"login", false}}) {
        // Filled again in each round, because the switch of the round before may have emptied it.
        WatchAReplay();
        SceneSwitchHooks::BeforeSwitch(c.scene);
        const ManagerReplay& replay = ManagerReplay::Instance();
        EXPECT_EQ(replay.ReplayMode, c.kept) << c.scene;
        EXPECT_EQ(replay.ReplayData.empty(), !c.kept) << c.scene;
        EXPECT_EQ(replay.ReplayHeader.ReplayID.empty(), !c.kept) << c.scene;
    }
}

TEST_F(BattleSwitchDutiesTest, InstallingTwiceAddsOneHookThatUninstallingRemoves)
{
    // The fixture has already installed the duties, so this is the second call. A single Uninstall
    // must then be enough to stop them.
    BattleSwitchDuties::Install();
    EXPECT_TRUE(BattleSwitchDuties::IsInstalled());
    BattleSwitchDuties::Uninstall();
    EXPECT_FALSE(BattleSwitchDuties::IsInstalled());
    WatchAReplay();
    SceneSwitchHooks::BeforeSwitch("lobby");
    EXPECT_TRUE(ManagerReplay::Instance().ReplayMode) << "no duty runs once uninstalled";
    // Restores the state that the fixture's destructor expects to undo.
    BattleSwitchDuties::Install();
}

} // namespace
} // namespace game
