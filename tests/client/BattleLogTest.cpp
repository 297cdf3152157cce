// A built-in battle log typed into a development build, played in the
// client's battle scene from start to end on a stepped clock, and what the
// end of the replay asks.

#include "BootedClientTest.h"
#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "battle/ReplayMatch.h"
#include "rules/board/BattleGlobal.h"
#include "battle/SceneBattle.h"
#include "client/BattleLogAutoStart.h"
#include "client/ClientApp.h"
#include "core/ClientPrefs.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "engine/core/World.h"
#include "fx/skill/SkillFxPlayer.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "support/LogCapture.h"
#include "ui/battle/hud/PanelBattleReplay.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

#ifdef TACTICS_DEVELOPMENT

using ::testing::HasSubstr;

// Boots the client with an auto-start that opens the named log, and offers helpers to find the
// battle, the message box and its buttons. The tests let frames run and watch for states instead
// of driving the battle themselves.
class BattleLogTest : public testing_support::BootedClientTest {
protected:
    explicit BattleLogTest(std::string name = "sample-stage-3") : autoStart(std::move(name)) {}

    // Steps the auto-start once after each frame. A test that calls engine.Frame itself has to
    // call this too, or the log is never started.
    void AfterFrame() override { autoStart.Step(); }

    static game::SceneBattle* Battle() { return game::SceneBattle::Instance(); }

    // Gives an empty name while no scene is current, so it can be compared at any time during a
    // switch.
    static std::string CurrentSceneName()
    {
        const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
        return scene ? scene->SceneName() : std::string();
    }

    static game::PanelMsgbox* Box()
    {
        return game::PanelManager::Instance()->GetPanel<game::PanelMsgbox>(
            game::PanelMsgbox::PanelName);
    }

    // Returns an empty text for a missing button or one without a label, so a wrong layout shows
    // up as a failed comparison and not as a crash.
    static std::string ButtonCaption(engine::GameObject* button)
    {
        const auto* label = button ? button->GetComponentInChildren<engine::UILabel>() : nullptr;
        return label ? label->Text() : std::string();
    }

    // All three conditions are needed: the box can exist without waiting for an answer, and it can
    // wait on a page other than the one with yes and no.
    static bool Asking()
    {
        const game::PanelMsgbox* box = Box();
        return box && box->IsWaitingForAnswer() && box->_yesnoPage->ActiveSelf();
    }

    // Sends the click through the UI camera's notification, the way input reaches a button,
    // instead of calling the button's handler directly.
    static void Click(engine::GameObject* object)
    {
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    // The log played until its recorded end and the question after it.
    void PlayToTheQuestion()
    {
        // The limit only bounds a run that hangs, since the wait ends as soon as the battle is
        // over. A failed assertion returns from this helper alone, so the caller carries on.
        ASSERT_TRUE(RunUntil([] { return Battle() && Battle()->IsBattleOver(); }, 30000))
            << "the log plays to its recorded end";
        ASSERT_TRUE(RunUntil(Asking, 300)) << "the end of the replay asks what next";
    }

    // Tried and Started tell how far it has come, which the test with a refused name relies on.
    game::BattleLogAutoStart autoStart;
};

// The check value of every full sync the scene met, next to the one the
// recorded player reported: equal at each, or the window left the battle.
void ExpectEveryCheckAsRecorded(const game::SceneBattle& battle)
{
    const auto& checks = battle.CheckRecords();
    // Without this an empty list would pass, as the loop below would have nothing to compare.
    ASSERT_FALSE(checks.empty()) << "the log holds full syncs";
    for (const auto& check : checks)
        EXPECT_EQ(check.value, check.reported) << "sync turn " << check.turn;
}

// The shipped logs are recorded by battle-sim, headless, from the build's own
// rules: a window that decides any part of a battle differently from the
// headless scene (shop records, loading order, presentation) falls out of
// step with them.
class EveryBuiltInLogTest : public BattleLogTest, public ::testing::WithParamInterface<const char*> {
protected:
    EveryBuiltInLogTest() : BattleLogTest(GetParam()) {}
};

TEST_P(EveryBuiltInLogTest, PlaysInTheWindowToItsRecordedEndInStepAtEverySync)
{
    // Capturing starts before the log is played, so errors from loading and from the whole battle
    // are included.
    testing_support::LogCapture log;
    PlayToTheQuestion();
    EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Not(::testing::Contains(HasSubstr("sync fail."))));
    EXPECT_FALSE(Battle()->IsBattleFailed());
    // The log text and the stored values are checked separately: the first catches a reported
    // failure, the second names each sync turn where the values differ.
    ExpectEveryCheckAsRecorded(*Battle());
    EXPECT_NE(Battle()->CurBattleResult(), -1) << "the recorded battle was decided";
}

INSTANTIATE_TEST_SUITE_P(ShippedLogs, EveryBuiltInLogTest,
                         ::testing::Values("sample-stage-3", "sample-stage-105", "sample-stage-109"));

// Whether any active object of the scene is a skill effect instance.
bool ShowsSkillEffects()
{
    engine::World& world = engine::World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        const engine::GameObject* object = world.ObjectAt(i);
        // Objects already being destroyed or hidden do not count, because the question is what the
        // scene shows at this moment. Effect instances are recognised by the mark in their name.
        if (!object->IsDestroying() && object->ActiveInHierarchy() &&
            object->Name().find("(SkillFx)") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(BattleLogTest, LoggedSkillUsesShowTheirEffectsUntilHighPerformanceModeIsOn)
{
    // Waits for an effect caused by the log itself; the direct calls below then compare the same
    // skill with the mode off and on.
    ASSERT_TRUE(RunUntil(ShowsSkillEffects, 3000)) << "a logged skill use places its effect instances";
    ASSERT_TRUE(game::SkillFxPlayer::Exists());
    const auto prepared = std::make_shared<game::SkillPrepareData>();
    EXPECT_GT(game::SkillFx::Play(1, game::SkillFx::Start, prepared), 0);
    // The same call that gave a positive result now gives -1, so the mode alone makes the
    // difference. It is switched off again because the preference is shared with later tests.
    game::ClientPrefs::SetHighPerformanceMode(true);
    EXPECT_EQ(game::SkillFx::Play(1, game::SkillFx::Start, prepared), -1);
    game::ClientPrefs::SetHighPerformanceMode(false);
}

TEST_F(BattleLogTest, TheEndOfALogAsksWhetherToWatchItAgain)
{
    PlayToTheQuestion();
    EXPECT_EQ(CurrentSceneName(), "battle") << "the battle stays under the question";
    ASSERT_NE(Box()->_yesnoPageTitle, nullptr);
    // The title and captions are compared with the design strings by id, so the test follows the
    // wording of the loaded language.
    EXPECT_EQ(Box()->_yesnoPageTitle->Text(), game::GameData::GetCommonString(56));
    EXPECT_EQ(ButtonCaption(Box()->_yesnoPageBtnYes.Get()),
              game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 34));
    EXPECT_EQ(ButtonCaption(Box()->_yesnoPageBtnNo.Get()),
              game::GameData::GetUIString(game::PanelUiDefine::PANEL_MSGBOX, 33));
}

TEST_F(BattleLogTest, RunForNineThousandFiveHundredFramesTheLogEndsWithTheStripInAndTheQuestionUp)
{
    // As `client --battle-log sample-stage-3 --frames 9500` runs it: one
    // stepped frame, then the auto-start, 9500 times from the boot.
    for (int drawn = 0; drawn < 9500; ++drawn) {
        engine.Frame(FrameSeconds);
        AfterFrame();
    }
    ASSERT_NE(Battle(), nullptr);
    EXPECT_TRUE(Battle()->IsBattleOver());
    ASSERT_TRUE(Asking()) << "the question is up at the last frame";
    EXPECT_EQ(Box()->_yesnoPageTitle->Text(), "The replay has ended. Watch it again?");
    const auto* bar = game::PanelManager::Instance()->GetPanel<game::PanelBattleReplay>(
        game::PanelBattleReplay::PanelName);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsActive());
    ASSERT_NE(bar->ReplayObject.Get(), nullptr);
    // The strip slides sideways, and 0 is its resting place on screen; any other value would mean
    // that it is out or still moving.
    EXPECT_EQ(bar->ReplayObject->GetTransform().LocalPosition().x, 0.0f) << "the strip is in";
    EXPECT_TRUE(bar->ReplayObject->ActiveInHierarchy());
}

TEST_F(BattleLogTest, WatchingAgainPlaysTheSameBattleOnceMoreInStep)
{
    PlayToTheQuestion();
    // The values are copied before the click, since the second viewing replaces the battle that
    // holds them.
    std::vector<std::int32_t> first;
    for (const auto& check : Battle()->CheckRecords())
        first.push_back(check.value);
    const int winner = Battle()->CurBattleResult();
    Click(Box()->_yesnoPageBtnYes.Get());

    // The finished battle may still be present just after the click. Waiting for one that is ready
    // and not over makes sure that PlayToTheQuestion below does not accept the old ending.
    ASSERT_TRUE(RunUntil([] { return Battle() && !Battle()->IsBattleOver() && Battle()->isGameReady(); }, 900))
        << "the replay starts again";
    EXPECT_TRUE(game::ManagerReplay::Instance().ReplayMode);
    PlayToTheQuestion();
    ExpectEveryCheckAsRecorded(*Battle());
    std::vector<std::int32_t> second;
    for (const auto& check : Battle()->CheckRecords())
        second.push_back(check.value);
    // Checked in addition to the recorded values: both viewings must have the same number of syncs
    // with the same value at each.
    EXPECT_EQ(second, first) << "the second viewing is the same battle";
    EXPECT_EQ(Battle()->CurBattleResult(), winner);
}

TEST_F(BattleLogTest, AnotherAnswerLeavesTheBattleAndWithoutASignedInPlayerGoesBackToLogin)
{
    PlayToTheQuestion();
    Click(Box()->_yesnoPageBtnNo.Get());
    // It is enough that the battle scene was left; the test accepts either scene on the way to the
    // login, whichever is current when the wait ends.
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() != "battle"; }, 300));
    // The lobby would wait for ever for a player's login modules.
    EXPECT_TRUE(CurrentSceneName() == "temp" || CurrentSceneName() == "prelogin") << CurrentSceneName();
    EXPECT_TRUE(!Battle() || Battle()->CurState() == game::PhaseState::Gameover) << "the battle was cleared";
}

// Uses a name that climbs out of the log folder with "..", to show that the auto-start turns it
// down.
class BadBattleLogTest : public BattleLogTest {
protected:
    BadBattleLogTest() : BattleLogTest("../design/en") {}
};

TEST_F(BadBattleLogTest, ALogNameThatCouldLeaveItsFolderIsRefusedAndTheClientStaysPut)
{
    testing_support::LogCapture log;
    // Waits for the attempt itself, since Started would be just as false before anything had been
    // tried.
    ASSERT_TRUE(RunUntil([this] { return autoStart.Tried(); }, 900));
    EXPECT_FALSE(autoStart.Started());
    // The condition is never true, so this simply runs ten more frames and ignores the result. A
    // scene switch set off by mistake would have time to show itself.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(CurrentSceneName(), "prelogin");
    EXPECT_FALSE(game::ManagerReplay::Instance().ReplayMode);
    // The refused name must appear in an error line, so that a mistyped name can be recognised
    // from the log.
    EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Contains(HasSubstr("../design/en")));
}

#endif // TACTICS_DEVELOPMENT

} // namespace
