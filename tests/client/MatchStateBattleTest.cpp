// The match state moves the booted client: map state 5 of an adventure
// match in the lobby starts the battle of the match's stage, and state 0
// from the battle takes the client back to the lobby, which resets the match.

#include "battle/GameGlobal.h"
#include "battle/GameGlobal.h"
#include "battle/SceneBattle.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/MatchServices.h"
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "engine/core/Engine.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchApply.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneNameDefine.h"

#include "BootedClientTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

// Boots a whole client for the test and drives it by hand, frame by frame, so scene changes happen
// only while RunUntil is running. The test fills the match singletons, triggers a map state and
// then waits for the scene or phase that should follow. That state lives in process-wide
// singletons, not in the fixture, so the destructor has to put back what a run leaves behind.
class MatchStateBattleTest : public ::testing::Test {
protected:
    MatchStateBattleTest() : app(engine)
    {
        app.RegisterScenes();
        app.Boot();
    }
    ~MatchStateBattleTest() override
    {
        // Runs after a failed ASSERT too, when the test may have stopped in mid-battle.
        BattleGlobal::Instance().ClearBattle();
        SceneGlobal::LoginState = eLoginState::Title;
    }

    // Checks before each frame and once more after the last, so a condition met by the final frame
    // still counts. The default 900 frames at 1/30 s give 30 simulated seconds; a limit of 0 only
    // tests the condition.
    bool RunUntil(const std::function<bool()>& condition, int limit = 900)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
            // The player confirms the hero's preparation.
            testing_support::PressPreparationStart();
        }
        return condition();
    }
    static std::string CurrentSceneName()
    {
        // No current scene yields an empty name, so a wait for "lobby" just goes on.
        const SceneBase* scene = SceneController::Instance()->CurScene();
        return scene ? scene->SceneName() : std::string();
    }
    // Finds the hero whose base skin (IndexInHero 0) has this unit as its MonsterID; the first
    // match wins, and 0 means none.
    static int HeroOfUnit(int unit)
    {
        for (const SkinGameData& skin : SkinDataPacket::Instance()->DataList) {
            if (skin.MonsterID == unit && skin.IndexInHero == 0)
                return skin.HeroID;
        }
        return 0;
    }

    // Declared before app, which takes it in its constructor, and so destroyed after it.
    engine::Engine engine;
    ClientApp app;
};

TEST_F(MatchStateBattleTest, ReadyInTheLobbyStartsTheStageAndNoneInTheBattleGoesBack)
{
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived));
    // As after a sign-in: without one a development build goes back to login.
    SceneGlobal::LoginState = eLoginState::Map_Ok;
    GameGlobal::SwitchLobby();
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "lobby"; }));

    // Filled in only once the lobby is up, since a return there resets these values.
    ManagerMatch& match = *ManagerMatch::Instance();
    match.FightType(ManagerMatch::FIGHT_HERO_ADVENTURE);
    GameGlobal::StageID = 3;
    GameGlobal::RandSeed = 4242;
    GameGlobal::BattleName = "dev-3-1";
    MatchPlayer me;
    me.PlayerID = 10001;
    me.PlayerName = "me";
    me.TeamID = 1;
    me.HeroID = {HeroOfUnit(601), 0};
    MatchPlayer computer;
    computer.TeamID = 2;
    PlayerGlobal::Instance()->playerID(10001);
    PlayerApply::MatchList(1, {me, computer});
    ASSERT_NE(match.Self(), nullptr);

    PlayerApply::MatchJoin(ManagerMatch::MAP_STATE_READY);
    // The instance is tested first because it can be null until the battle scene exists.
    ASSERT_TRUE(RunUntil([] { return SceneBattle::Instance() && SceneBattle::Instance()->CurState() == PhaseState::Hero; }))
        << "the battle of stage 3 reaches the player's first turn";
    EXPECT_EQ(MatchServices::Instance(), &match) << "the match stands for the battle";
    EXPECT_EQ(BattleGlobal::Instance().CurStageID(), 3);

    PlayerApply::MatchLeave();
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "lobby"; }));
    EXPECT_EQ(match.FightType(), 0) << "the return to the lobby reset the match";
    EXPECT_TRUE(match.PlayerList().empty());
    EXPECT_EQ(GameGlobal::StageID, 0);
    EXPECT_EQ(MatchServices::Instance(), nullptr);
}

} // namespace
} // namespace game
