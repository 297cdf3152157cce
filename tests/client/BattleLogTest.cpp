// A built-in battle log typed into a development build, played in the
// client's battle scene from start to end on a stepped clock, and what the
// end of the replay asks.

#include "battle/flow/ManagerReplay.h"
#include "battle/flow/ReplayBattleLauncher.h"
#include "battle/flow/ReplayMatch.h"
#include "battle/board/BattleGlobal.h"
#include "battle/flow/SceneBattle.h"
#include "client/BattleLogAutoStart.h"
#include "client/ClientApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "support/LogCapture.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelMsgboxPlaceholder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

#ifdef TACTICS_DEVELOPMENT

using ::testing::HasSubstr;

class BattleLogTest : public ::testing::Test {
protected:
    explicit BattleLogTest(std::string name = "sample-stage-3") : app(engine), autoStart(std::move(name))
    {
        app.RegisterScenes();
        app.Boot();
    }
    ~BattleLogTest() override
    {
        game::BattleGlobal::Instance().ClearBattle();
        game::ManagerReplay::Instance().ClearReplayData();
    }

    bool RunUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
            autoStart.Step();
        }
        return condition();
    }

    static game::SceneBattle* Battle() { return game::SceneBattle::Instance(); }

    static std::string CurrentSceneName()
    {
        const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
        return scene ? scene->SceneName() : std::string();
    }

    static game::PanelMsgboxPlaceholder* Box()
    {
        return game::PanelManager::Instance()->GetPanel<game::PanelMsgboxPlaceholder>(
            game::PanelMsgboxPlaceholder::PanelName);
    }

    static bool Asking()
    {
        const game::PanelMsgboxPlaceholder* box = Box();
        return box && box->IsActive() && box->IsAsking();
    }

    static void Click(engine::GameObject* object)
    {
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    // The log played until its recorded end and the question after it.
    void PlayToTheQuestion()
    {
        ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->IsBattleOver(); }, 30000))
            << "the log plays to its recorded end";
        ASSERT_TRUE(RunUntil(Asking, 300)) << "the end of the replay asks what next";
    }

    engine::Engine engine;
    game::ClientApp app;
    game::BattleLogAutoStart autoStart;
};

class BadBattleLogTest : public BattleLogTest {
protected:
    BadBattleLogTest() : BattleLogTest("../design/en") {}
};

TEST_F(BadBattleLogTest, ALogNameThatCouldLeaveItsFolderIsRefusedAndTheClientStaysPut)
{
    testing_support::LogCapture log;
    ASSERT_TRUE(RunUntil([this] { return autoStart.Tried(); }, 900));
    EXPECT_FALSE(autoStart.Started());
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(CurrentSceneName(), "prelogin");
    EXPECT_FALSE(game::ManagerReplay::Instance().ReplayMode);
    EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Contains(HasSubstr("../design/en")));
}

#endif // TACTICS_DEVELOPMENT

} // namespace
