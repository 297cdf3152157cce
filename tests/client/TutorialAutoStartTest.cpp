/*
 * Runs a booted client frame by frame and plays the first lesson through its overlay, the board
 * and the battle screen. The fixture steps the auto start from its frame hook, so the tests never
 * start the lesson themselves. They wait, within a frame limit, for the shared tutorial state to
 * open a step, and only then look at the panel, whose bubbles appear some frames later. That
 * state, the panel and the match are shared by the whole process, so the fixture resets them when
 * a test ends.
 */
#ifdef TACTICS_DEVELOPMENT

// A development client with --tutorial 61: the first lesson starts from the
// pre-login screen without a server, its overlay shows the first step, and
// taps on the overlay's tap area reach the second step's bubble.

#include "client/TutorialAutoStart.h"

#include "client/PressScript.h"
#include "panels/QxEventListener.h"
#include "rules/board/CharObject.h"
#include "rules/board/SkillSlotBase.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/items/SkillListHandler.h"

#include "BootedClientTest.h"
#include "battle/SceneBattle.h"
#include "battle/TutorialState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/StageManager.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class TutorialAutoStartTest : public testing_support::BootedClientTest {
protected:
    // This body runs before the members and the base fixture are destroyed, so the resets happen
    // while the base part still exists. Without them an open step or the lesson's match info would
    // carry over into the next test of the process.
    ~TutorialAutoStartTest() override
    {
        TutorialState::Instance().ResetSteps();
        PanelBattleTutorial::Reset();
        ManagerMatch::Instance()->InitFightInfo();
    }
    void AfterFrame() override { start.Step(); }

    static PanelBattleTutorial* Overlay()
    {
        return PanelManager::Instance()->GetPanel<PanelBattleTutorial>("Panel_battle_tutorial_L1");
    }
    // Needs the message to be on as well as the step to match, so a step whose message is off does
    // not count as open.
    static bool IsOpen(TutorialStep step)
    {
        const TutorialState& state = TutorialState::Instance();
        return state.tutorialMessageOn && state.eMessageStep == step;
    }
    // A tap on the overlay's tap area once it shows.
    bool Tap()
    {
        // The null check comes first because the panel may not exist yet in the early frames.
        // Waiting for the whole hierarchy to be active keeps the click from reaching a collider
        // under a hidden parent.
        if (!RunUntil([] { return Overlay() && Overlay()->allcollider->ActiveInHierarchy(); }, 300))
            return false;
        // The click is handed to the collider's object directly, with no screen position, so this
        // does not test whether something else covers the tap area.
        engine::UICamera::Notify(Overlay()->allcollider.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
        return true;
    }

    TutorialAutoStart start{61};
};

TEST(TutorialAutoStartArgs, OnlyTheLessonStagesStart)
{
    // Checks both edges of the range: 61 and 63 are in, 60 and 64 just outside.
    EXPECT_TRUE(TutorialAutoStart::IsLessonStage(61));
    EXPECT_TRUE(TutorialAutoStart::IsLessonStage(63));
    EXPECT_FALSE(TutorialAutoStart::IsLessonStage(60));
    EXPECT_FALSE(TutorialAutoStart::IsLessonStage(64));
}

TEST_F(TutorialAutoStartTest, LessonSixtyOneWithTapsReachesTheWalkingBubble)
{
    ASSERT_TRUE(RunUntil([] { return IsOpen(TutorialStep::T1QuestInfo); }, 1200))
        << "the lesson starts from the pre-login screen";
    EXPECT_TRUE(start.Started());
    EXPECT_EQ(StageManager::Instance().GoNextStage, 0) << "the lesson's ready state took the stage to go on with";
    EXPECT_EQ(MatchScenes::Current().CurSceneName(), "battle");
    // The condition on the next line dereferences the overlay without a check of its own, so a
    // missing panel has to end the test here.
    ASSERT_NE(Overlay(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Overlay()->GetGameObject().ActiveInHierarchy(); }, 30));
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(RunUntil([] { return IsOpen(TutorialStep::T1WalkInfo); }, 300));
    engine::GameObject* bubble = Overlay()->tutorialStepType001[1].Get();
    // The step opens in the state before its bubble has finished growing. A scale above 0.99
    // counts as full size, which leaves room for rounding, and below, a scale of at most 0.01
    // counts as closed.
    ASSERT_TRUE(RunUntil([bubble] { return bubble->ActiveSelf() && bubble->GetTransform().LocalScale().x > 0.99f; }, 60))
        << "step 44's bubble pops up";
    EXPECT_FALSE(Overlay()->tutorialStepType001[0]->GetTransform().LocalScale().x > 0.01f) << "step 43's bubble closed";
}

// The lesson's enemy turn is scripted and nothing else redraws the battle
// screen when the hero phase comes back: the own hero's skill buttons must
// take taps again there (a lesson's skill step waits for one).
TEST_F(TutorialAutoStartTest, AfterTheScriptedEnemyTurnTheHerosSkillButtonsTakeTapsAgain)
{
    std::string error;
    // Builds one script entry from a path. With tap true the entry presses the target; otherwise
    // it expects any text there, which makes it a wait for the bubble to show. The text is
    // rewritten with its option name so that a timeout message tells which kind of entry was
    // pending.
    auto step = [&](const std::string& text, bool tap) {
        PressScript::Press press = *PressScript::Parse(text, error);
        press.tap = tap;
        if (!tap) press.expected = std::string(PressScript::AnyText);
        press.text = (tap ? "--tap " : "--expect ") + text;
        return press;
    };
    const std::string overlay = "Panel_battle_tutorial_L1/";
    // The bubble entries sit between the taps as gates: bubble03 comes before the tap on cell 2,2,
    // bubble04 before cell 2,4 and bubble05 before the turn button that ends the hero's phase.
    PressScript script({step(overlay + "allcollider", true), step(overlay + "allcollider", true),
                        step(overlay + "bubble03", false), step("board/2,2", true), step(overlay + "bubble04", false),
                        step("board/2,4", true), step(overlay + "bubble05", false),
                        step("Panel_battle_main/UIBtnTurn", true)});
    // The condition itself advances the script, so each check of it is one script step. On a
    // timeout the message names the first pending entry, guarded because front() on an empty list
    // is undefined.
    ASSERT_TRUE(RunUntil(
        [&] {
            script.Step();
            return script.Done();
        },
        6000))
        << "waiting for " << (script.Waiting().empty() ? std::string() : script.Waiting().front());
    ASSERT_TRUE(RunUntil([] { return IsOpen(TutorialStep::T1HealLand01); }, 3000)) << "the hero phase of sub-turn 3";
    ASSERT_TRUE(RunUntil([] { return Overlay()->tutorialStepType001[6]->ActiveInHierarchy(); }, 300));
    const auto* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    const CharObject* hero = SceneBattle::Instance()->CurrentPlayer();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->GetHeroSkill(0), nullptr);
    // This is the precondition of the last check: if the skill could not be used, a button that
    // ignores taps would be right and the test would prove nothing.
    ASSERT_TRUE(hero->GetHeroSkill(0)->CanUseSkill()) << "the hero can use its first skill now";
    const auto* events = hud->btnHeroSkill[0]->GetGameObject().GetComponent<QxEventListener>();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->Enabled()) << "its button takes taps";
}

} // namespace
} // namespace game

#endif // TACTICS_DEVELOPMENT
