// What the lobby and login switches reset of the battles: the clock's pace,
// the replay, the server match and its stage, test mode.

#include "ServerMatchFixture.h"
#include "battle/GameGlobal.h"
#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleSetup.h"
#include "battle/ReplayMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include "scenes/SceneGlobal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game::testing {
namespace {

class MatchOfServices final : public GameGlobalServices {
public:
    explicit MatchOfServices(ServerMatch* match) : match_(match) {}
    ServerMatch* Match() override { return match_; }
    int MapState() const override { return 0; }
    void DiscardPlayerData() override { ++discarded; }
    void SetLobbyHome() override {}
    int discarded = 0;

private:
    ServerMatch* match_;
};

class GameGlobalSwitchTest : public ::testing::Test {
protected:
    GameGlobalSwitchTest()
    {
        for (const char* name : {"lobby", "temp"})
            engine.Scenes().RegisterScene(name, [](engine::Scene&) {});
        GameGlobal::InstallServices(services);
        // A player is signed in: the lobby switch goes to the lobby.
        SceneGlobal::LoginState = eLoginState::Map_Ok;
    }
    ~GameGlobalSwitchTest() override
    {
        GameGlobal::InstallServices(nullptr);
        ManagerReplay::Instance().ClearReplayData();
        GameGlobal::StageID = 0;
        GameGlobal::TestMode = false;
        SceneGlobal::LoginState = eLoginState::Title;
        engine::Time::Reset();
    }

    // A server battle on stage 105 at half pace, a replay's data kept, test mode on.
    void InABattle()
    {
        match.fightType = 2;
        match.players = {MatchPlayerView{}};
        match.stageID = 105;
        MatchServices::SetInstance(&match);
        GameGlobal::StageID = 105;
        GameGlobal::TestMode = true;
        engine::Time::SetTimeScale(0.5f);
        ManagerReplay& replay = ManagerReplay::Instance();
        replay.ReplayMode = true;
        replay.ReplayData = {1, 2, 3};
        replay.ReplayHeader.ReplayID = "watched";
    }

    engine::Engine engine;
    TestServerMatch match;
    std::shared_ptr<MatchOfServices> services = std::make_shared<MatchOfServices>(&match);
};

TEST_F(GameGlobalSwitchTest, TheLobbyAndLoginSwitchesLeaveNothingOfTheBattleBehind)
{
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"lobby", [] { GameGlobal::SwitchLobby(); }},
        {"login", [] { GameGlobal::SwitchLogin(std::nullopt); }},
    };
    for (const Case& c : cases) {
        InABattle();
        c.leave();
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << c.name;
        const ManagerReplay& replay = ManagerReplay::Instance();
        EXPECT_FALSE(replay.ReplayMode) << c.name;
        EXPECT_TRUE(replay.ReplayData.empty()) << c.name;
        EXPECT_TRUE(replay.ReplayHeader.ReplayID.empty()) << c.name;
        EXPECT_EQ(MatchServices::Instance(), nullptr) << c.name << ": no match stands for a battle any more";
        EXPECT_EQ(GameGlobal::StageID, 0) << c.name;
        EXPECT_FALSE(GameGlobal::TestMode) << c.name;
    }
    // The lobby resets the match; login discards the player's data with it.
    EXPECT_EQ(services->discarded, 1);
    InABattle();
    GameGlobal::SwitchLobby();
    EXPECT_EQ(match.fightType, 0);
    EXPECT_TRUE(match.players.empty());
}

#ifdef TACTICS_DEVELOPMENT
TEST_F(GameGlobalSwitchTest, WithoutASignedInPlayerADevelopmentBuildsLobbySwitchGoesBackToLogin)
{
    // A test battle or a battle log from the pre-login screen: no player for the lobby to wait for.
    SceneGlobal::LoginState = eLoginState::Title_Ok;
    InABattle();
    GameGlobal::SwitchLobby();
    EXPECT_EQ(services->discarded, 1) << "the return to login discards the player's data";
    EXPECT_FALSE(GameGlobal::TestMode);
    EXPECT_TRUE(GameGlobal::isSwitchFromLogin);
    GameGlobal::isSwitchFromLogin = false;
}
#endif

TEST_F(GameGlobalSwitchTest, LeavingAReplayForTheLobbyLeavesTheReplaysMatchToItsLauncher)
{
    ReplayBattleSetup setup;
    setup.StageID = 3;
    ReplayMatch replay(setup, "replay");
    GameGlobal::SwitchLobby();
    EXPECT_EQ(MatchServices::Instance(), &replay);
    EXPECT_EQ(replay.StageID(), 3);
}

} // namespace
} // namespace game::testing
