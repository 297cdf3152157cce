// A lesson loaded by the battle scene's loading chain on the engine, from
// the pre-login screen: its board, its hero's set-up and its own loop.

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/FightPassSender.h"
#include "battle/ManagerReplay.h"
#include "battle/SceneBattle.h"
#include "battle/SceneBattleHost.h"
#include "battle/TutorialState.h"
#include "client/ClientApp.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"
#include "engine/core/Engine.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::TutorialStep;

// The lesson's match: the local player 1 in team 1 against the stage's
// computer player 0.
class LessonMatch final : public game::MatchServices {
public:
    // Registers itself as the process's match services for as long as the fixture lives. The
    // destructor clears the registration only if it is still this object, so services set later by
    // someone else stay in place.
    LessonMatch() { SetInstance(this); }
    ~LessonMatch() override
    {
        if (Instance() == this)
            SetInstance(nullptr);
    }
    std::vector<game::MatchPlayerView> PlayerList() const override { return players; }
    // An index into the player list, not a player ID: EnterLesson puts the local player, whose ID
    // is 1, at position 0. Swapping the two entries there would make the computer the local
    // player.
    int SelfIndex() const override { return 0; }
    bool isPVPMode() const override { return false; }
    bool isTutorial() const override { return true; }
    bool isMultiPlayer() const override { return false; }
    bool isHeroChallengeMode() const override { return false; }
    int TestHeroID() const override { return 0; }
    bool TestMode() const override { return false; }
    // Must stay the same stage that EnterLesson looks up and enters.
    int StageID() const override { return 61; }
    std::string BattleName() const override { return "lesson"; }

    std::vector<game::MatchPlayerView> players;
};

// Reports no connection and counts what is sent to it, so the test can show that the lesson sent
// nothing.
class NoServer final : public game::FightPassSender {
public:
    bool IsConnected() const override { return false; }
    void Send(std::shared_ptr<game::FlashBaseRequest>) override { ++sent; }
    int sent = 0;
};

class TutorialBattleSceneTest : public ::testing::Test {
protected:
    // The steps are reset before booting because the tutorial state is shared by the process and
    // may hold an earlier test's progress.
    TutorialBattleSceneTest() : app(engine)
    {
        game::TutorialState::Instance().ResetSteps();
        app.RegisterScenes();
        app.Boot();
    }
    // Runs before the members are destroyed, so the battle is cleared while the match and the
    // sender it was given still exist.
    ~TutorialBattleSceneTest() override
    {
        game::BattleGlobal::Instance().ClearBattle();
        game::TutorialState::Instance().ResetSteps();
    }

    bool RunUntil(const std::function<bool()>& condition, int limit = 900)
    {
        // The condition is checked before each frame and once more after the last, so one that
        // already holds costs no frame. The default 900 frames of 1/30 s are 30 s of game time,
        // however fast they run.
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
        }
        return condition();
    }

    static std::string SceneName()
    {
        const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
        // With no current scene the name is empty, which matches no awaited scene, so a wait
        // simply goes on.
        return scene ? std::string(scene->SceneName()) : std::string();
    }

    static const game::TutorialState& State() { return game::TutorialState::Instance(); }
    static bool IsOpen(TutorialStep step) { return State().tutorialMessageOn && State().eMessageStep == step; }

    // Sets everything the battle scene will read and switches to it last: first the players, then
    // the stage data, the battle's global state and the launch settings. The scene loads over
    // later frames, so the caller still has to wait for the lesson to open.
    void EnterLesson()
    {
        game::MatchPlayerView me;
        me.PlayerID = 1;
        me.PlayerName = "player1";
        me.TeamID = 1;
        game::MatchPlayerView computer;
        computer.PlayerID = 0;
        computer.TeamID = 2;
        match.players = {me, computer};
        // Design data is kept for the whole process, so it is loaded only if no earlier test did.
        // The stage is looked up again below, since this first lookup may have found nothing.
        if (!game::GameData::Instance().GetStageData(61))
            game::GameData::Instance().LoadDesignDataFromBundle("en");
        const game::StageGameData* stage = game::GameData::Instance().GetStageData(61);
        ASSERT_NE(stage, nullptr);
        game::ManagerReplay::Instance().ClearReplayData();
        game::BattleGlobal::Instance().EnterBattle(match.players, 0, stage);
        game::SceneBattleHost::Launch launch;
        // The launch holds a pointer to the fixture's own sender, which therefore has to outlive
        // the battle.
        launch.sender = &server;
        launch.options.randSeed = 61;
        game::SceneBattleHost::Prepare(launch);
        game::SceneController::Instance()->SwitchScene(std::string(game::SceneNameDefine::MAIN_SCENE_BATTLE), {},
                                                       true);
    }

    // The order matters: the app takes the engine in its constructor, so the engine is declared
    // first, built first and destroyed last.
    engine::Engine engine;
    game::ClientApp app;
    LessonMatch match;
    NoServer server;
};

TEST_F(TutorialBattleSceneTest, TheLoadingChainPlacesTheLessonSetsItsHeroUpAndRunsItsLoop)
{
    ASSERT_TRUE(RunUntil([] { return SceneName() == game::SceneNameDefine::MAIN_SCENE_PRELOGIN; }));
    EnterLesson();
    ASSERT_TRUE(RunUntil([] { return IsOpen(TutorialStep::T1QuestInfo); }))
        << "the lesson's first step opens in its loop; phase "
        << (game::SceneBattle::Instance() ? game::SceneBattle::Instance()->CurBattleState() : -1);
    game::SceneBattle* battle = game::SceneBattle::Instance();
    ASSERT_NE(battle, nullptr);
    // The cast gives null both for a missing object and for one of another type, so the two
    // assertions below cover either case before any field is read.
    const auto* hero = dynamic_cast<game::CharObject*>(battle->chessFactory().GetObjectByID(1));
    const auto* enemy = dynamic_cast<game::CharObject*>(battle->chessFactory().GetObjectByID(2));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(hero->OwnDataID(), 602);
    EXPECT_EQ(hero->chessPosition, (game::MapVector{3, 0}));
    EXPECT_EQ(enemy->OwnDataID(), 607);
    EXPECT_EQ(enemy->chessPosition, (game::MapVector{2, 4}));
    EXPECT_EQ(battle->CurrentPlayer(), hero);
    EXPECT_TRUE(game::PanelManager::Instance()->PanelState("Panel_battle_tutorial_L1"))
        << "the first step shows the first lesson's screen";

    // Clears the step in the state directly, where a player would tap the overlay, and the
    // lesson's loop then has to open the next step by itself.
    game::TutorialState::Instance().ClearStep(TutorialStep::T1QuestInfo);
    ASSERT_TRUE(RunUntil([] { return IsOpen(TutorialStep::T1WalkInfo); }));
    // Checked only after the walking step has opened: by then the set-up must have been applied,
    // leaving no hero to set and skill 9 in the first slot.
    EXPECT_TRUE(battle->HeroesToSet().empty()) << "the hero's set-up pass came back and was applied";
    EXPECT_EQ(hero->equipSkill[0], 9);
    EXPECT_EQ(battle->CurState(), game::PhaseState::Hero);
    EXPECT_EQ(server.sent, 0) << "a lesson loops its passes back";
}

} // namespace
