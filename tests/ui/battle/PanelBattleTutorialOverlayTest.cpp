// The lessons' overlay opened from its templates: the step handshake, the
// mission list's layout, the timings of the tap area, the buying step's
// repeating hand, the steps that announce their successor, the end-turn press
// no step asks for, and the win steps with their buttons.

#include "BattleScreensFixture.h"
#include "battle/GameGlobal.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "core/ServerBitArray.h"
#include "player/PlayerSender.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneGlobal.h"
#include "panels/QxEventListener.h"
#include "design/UiStringDataPacket.h"
#include "support/DesignValues.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using S = TutorialStep;

// Counts the UI tutorial bits reported to the server.
class TutorialBitSender final : public PlayerSender {
public:
    // Keeps the last argument of each call in order. A bit reported twice appears twice, which
    // lets a test tell one report from several.
    void SendSimpleCommand2(std::uint32_t, std::int32_t, std::int32_t bit) override { bits.push_back(bit); }
    std::vector<std::int32_t> bits;
};

// Base for the lesson tests: OpenLesson brings up the overlay, Announce plays the battle scene's
// part of the handshake, and SecondsUntil measures how long the overlay takes to answer. The step
// state is a singleton, so it is reset both before and after each test.
class TutorialOverlayTest : public BattleScreensTest {
protected:
    TutorialOverlayTest() { TutorialState::Instance().ResetSteps(); }
    ~TutorialOverlayTest() override
    {
        TutorialState::Instance().ResetSteps();
        GameGlobal::StageID = 0;
    }

    // The match and the global stage are set before the overlay opens, so that it finds its lesson
    // from the start. The stage must be one that has an overlay, such as 61 to 64. The result is
    // also kept in the overlay member, which Announce and TapAreaShown use without a null check.
    PanelBattleTutorial* OpenLesson(int stage)
    {
        match.stageID = stage;
        match.tutorial = true;
        GameGlobal::StageID = stage;
        overlay = Open<PanelBattleTutorial>(PanelBattleTutorial::OverlayOfStage(stage));
        return overlay;
    }
    // The battle scene's side: the step is posted and the overlay marked.
    void Announce(S step)
    {
        TutorialState& state = TutorialState::Instance();
        state.eMessageStep = step;
        state.tutorialMessageOn = true;
        // The mark and the single frame let the overlay take up the step, so its show branch has
        // run when Announce returns. The flag must already be on by then.
        overlay->MarkUIDirty();
        Step(1);
    }
    // Frames until the condition holds, as seconds; -1 when it never does.
    template <class Condition>
    double SecondsUntil(Condition condition, double limit = 10.0)
    {
        // The condition is tested before each frame, so one that already holds gives 0. Time is
        // counted in frame lengths and not by a clock. The -1 fails both a nearness check and a
        // check for at least 0.
        for (double t = 0.0; t <= limit; t += Frame) {
            if (condition())
                return t;
            Step(1);
        }
        return -1.0;
    }
    bool TapAreaShown() const { return overlay->allcollider->ActiveSelf(); }
    static const TutorialState& State() { return TutorialState::Instance(); }

    static std::vector<UiStringGameData> MissionTexts()
    {
        std::vector<UiStringGameData> rows;
        // Eight rows, each with its own number in the text, so a label reading "mission 15" shows
        // exactly which row it came from.
        for (int number = 14; number <= 21; ++number) {
            UiStringGameData row;
            row.ui = 28;
            row.no = number;
            row.text = testing_support::HeldText("mission " + std::to_string(number));
            rows.push_back(row);
        }
        return rows;
    }

    // Installed as a member so that the rows are in place before a test body opens an overlay, and
    // stay there until the test ends.
    DesignRows<UiStringDataPacket> texts{MissionTexts()};
    PanelBattleTutorial* overlay = nullptr;
};

TEST_F(TutorialOverlayTest, BothTemplatesHaveEveryPartAndStartCovered)
{
    ASSERT_NE(OpenLesson(61), nullptr);
    EXPECT_EQ(overlay->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(overlay->tutorialStepType001.size(), 9u);
    EXPECT_TRUE(overlay->StepType[1]->ActiveSelf());
    // An active cover means its button is blocked, so true here says that end turn and the first
    // skill cannot be used yet. Later tests read a false value as the button being free.
    EXPECT_TRUE(overlay->coTurn->ActiveSelf());
    EXPECT_TRUE(overlay->coSKill[0]->ActiveSelf());
    EXPECT_FALSE(overlay->allcollider->ActiveSelf());
    // Opened by name with the stage still at 61, so only the parts of this template are checked
    // and not its behaviour. It carries the bubbles of both the second and the third lesson.
    PanelBattleTutorial* other = Open<PanelBattleTutorial>("Panel_battle_tutorial");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->MissingParts(), std::vector<std::string>{});
    EXPECT_EQ(other->tutorialStepType002.size(), 16u);
    EXPECT_EQ(other->tutorialStepType003.size(), 13u);
}

TEST_F(TutorialOverlayTest, LessonOneShowsItsTapAreaOnlyAfterTheBubbleAndItsTimer)
{
    ASSERT_NE(OpenLesson(61), nullptr);
    Announce(S::T1QuestInfo);
    EXPECT_TRUE(overlay->allBlock->ActiveSelf());
    // The measurement begins after the frame that Announce runs itself; the tolerance of 0.1 s
    // absorbs that and the rounding to whole frames.
    EXPECT_NEAR(SecondsUntil([&] { return TapAreaShown(); }), 4.5, 0.1) << "2.6 s delay, 0.4 s pop-up, 1.5 s";
    // The call only sets the click flag. The overlay acts on it in its next update, so a frame
    // must pass before the step counts as cleared.
    PanelBattleTutorial::stepClear();
    Step(1);
    EXPECT_EQ(State().eClearStep, S::T1QuestInfo);
    EXPECT_FALSE(State().tutorialMessageOn);
    EXPECT_FALSE(TapAreaShown());
    EXPECT_TRUE(overlay->missionData[0].Mission->ActiveSelf());
    EXPECT_TRUE(overlay->missionData[1].Mission->ActiveSelf());
    EXPECT_FALSE(overlay->missionData[2].Mission->ActiveSelf()) << "two missions in the first lesson";
    EXPECT_EQ(overlay->missionData[1].lbMission->Text(), "mission 15");

    Announce(S::T1WalkInfo);
    // This step has no opening delay or pop-up to wait for, which leaves just the 1.5 s timer.
    EXPECT_NEAR(SecondsUntil([&] { return TapAreaShown(); }), 1.5, 0.1);
    PanelBattleTutorial::stepClear();
    Step(1);
    EXPECT_EQ(State().eClearStep, S::T1WalkInfo);

    Announce(S::T1Fin);
    EXPECT_NEAR(SecondsUntil([&] { return TapAreaShown(); }), 1.0, 0.1);
}

TEST_F(TutorialOverlayTest, AStepClearWithoutAHintCountsForNothing)
{
    ASSERT_NE(OpenLesson(61), nullptr);
    // If this early call were remembered, the next update would take the clear branch and drop the
    // hint of the step announced below.
    PanelBattleTutorial::stepClear();
    EXPECT_FALSE(PanelBattleTutorial::_isClick);
    Announce(S::T1WalkInfo);
    EXPECT_TRUE(State().tutorialMessageOn) << "the show branch ran, the hint stays up";
}

TEST_F(TutorialOverlayTest, EndTurnClearsSteps48And50AndTheButtonIsCoveredAgain)
{
    ASSERT_NE(OpenLesson(61), nullptr);
    // Both steps run on one overlay, so the second pass also shows that a cover put back by the
    // first is lifted again.
    for (S step : {S::T1EndTurn, S::T1HealLand02}) {
        Announce(step);
        EXPECT_FALSE(overlay->coTurn->ActiveSelf()) << "the end-turn button is uncovered";
        EXPECT_TRUE(PanelBattleTutorial::isEndturnClear);
        PanelBattleTutorial::stepClear();
        Step(1);
        EXPECT_TRUE(overlay->coTurn->ActiveSelf());
        // The cover returns with the next update, but the step is reported only later. The
        // returned time is ignored because the next line checks the step itself and names it on
        // failure.
        SecondsUntil([&] { return State().eClearStep == step; }, 3.0);
        EXPECT_EQ(State().eClearStep, step);
    }
    EXPECT_TRUE(PanelBattleTutorial::isEndturnRed);
}

TEST_F(TutorialOverlayTest, AnEndTurnPressNoStepAsksForOnlyBlowsTheRingUp)
{
    ASSERT_NE(OpenLesson(61), nullptr);
    Announce(S::T1WalkArea);
    // Gives the focus ring time to close in, so that the press below has something to undo.
    Step(40);
    EXPECT_TRUE(overlay->isFocusIn);
    // The announced step does not wait for an end turn. The press therefore ends the focus and
    // hides the hand, but neither takes the hint down nor reports a clear.
    PanelBattleTutorial::isTutorialEndTurn();
    Step(1);
    EXPECT_FALSE(overlay->isFocusIn);
    EXPECT_FALSE(overlay->FingerTeacher->ActiveSelf());
    EXPECT_TRUE(State().tutorialMessageOn) << "the step stays as it was";
    EXPECT_EQ(State().eClearStep, S::None);
}

TEST_F(TutorialOverlayTest, LessonTwoBuysThroughTheStoreWithARepeatingHand)
{
    // Starts from off, so that finding the setting on afterwards proves that the buying step
    // switched it.
    ClientPrefs::SetIsBattleStoreDetail(false);
    ASSERT_NE(OpenLesson(62), nullptr);
    Announce(S::T2Buy01);
    EXPECT_TRUE(PanelBattleTutorial::isBuyMode);
    EXPECT_TRUE(ClientPrefs::isBattleStoreDetail());
    EXPECT_FALSE(overlay->coStore->ActiveSelf());
    PanelBattleTutorial::stepClear();
    Step(1);
    EXPECT_EQ(State().eClearStep, S::T2Buy01);

    Announce(S::T2Buy02);
    // A reference to the live transform: each later read gives the hand's current place, as long
    // as this overlay stays open.
    engine::Transform& hand = overlay->FingerTeacher->GetTransform();
    ASSERT_GE(SecondsUntil([&] { return overlay->_isLoopFinger; }, 2.0), 0.0);
    EXPECT_FALSE(overlay->coGroup->ActiveSelf());
    // Each slide starts again from its first point, every 1.3 s.
    std::vector<double> starts;
    double t = 0.0;
    glm::vec3 last = hand.LocalPosition();
    for (; t < 5.0; t += Frame) {
        Step(1);
        const glm::vec3 now = hand.LocalPosition();
        // Counts a frame only when the hand stands exactly on the first point and did not stand
        // there the frame before. A hand resting on that point over several frames is thus one
        // start.
        if (now == glm::vec3(-260.0f, 1.0f, -2000.0f) && last != now)
            starts.push_back(t);
        last = now;
    }
    ASSERT_GE(starts.size(), 3u);
    // Uses the second and third start, since the measuring may begin in the middle of a slide.
    // Five seconds hold at least three starts at 1.3 s each.
    EXPECT_NEAR(starts[2] - starts[1], 1.3, 0.1);
    EXPECT_TRUE(overlay->allBlock->ActiveSelf()) << "the blocker is up but for one update";
    PanelBattleTutorial::stepClear();
    Step(1);
    EXPECT_EQ(State().eClearStep, S::T2Buy02);
    EXPECT_FALSE(overlay->_isLoopFinger);
    const glm::vec3 stopped = hand.LocalPosition();
    Step(60);
    EXPECT_EQ(hand.LocalPosition(), stopped) << "the pending slide was cancelled";
}

// The goals of a lesson stand one under another, in the order given, however
// many the lesson has and whatever the list showed before.
TEST_F(TutorialOverlayTest, TheMissionListLaysItsGoalsOneUnderAnother)
{
    // The shown count is the number of leading texts that are not empty; an empty text means that
    // its row stays hidden.
    struct Case {
        int stage;
        std::array<std::string, 3> texts;
        std::size_t shown;
    };
    for (const Case& lesson : {Case{61, {"walk up and attack", "heal", ""}, 2},
                               Case{62, {"one", "two", "three"}, 3},
                               Case{63, {"only", "", ""}, 1}}) {
        SCOPED_TRACE("stage " + std::to_string(lesson.stage));
        ASSERT_NE(OpenLesson(lesson.stage), nullptr);
        // A list shown before with every row, so that a stale layout would show.
        overlay->MissionSet({"a", "b", "c"});
        Step(1);
        overlay->MissionSet(lesson.texts);
        Step(1);
        std::vector<glm::vec3> places;
        for (std::size_t i = 0; i < overlay->missionData.size(); ++i) {
            const auto& row = overlay->missionData[i];
            // Stops at the first wrong row, because the places collected below make sense only
            // when exactly the expected rows are up.
            ASSERT_EQ(row.Mission->ActiveSelf(), i < lesson.shown) << "row " << i;
            if (i < lesson.shown) {
                EXPECT_EQ(row.lbMission->Text(), lesson.texts[i]);
                places.push_back(row.Mission->GetTransform().LocalPosition());
            }
        }
        // The height is taken from the row's own widget, so the check follows the template. With a
        // height of 40 and a row at y 100, the next one must be at 60 or lower.
        const int rowHeight = overlay->missionData[0].Mission->GetComponent<engine::UIWidget>()->Height();
        for (std::size_t i = 1; i < places.size(); ++i) {
            EXPECT_FLOAT_EQ(places[i].x, places[0].x) << "row " << i << " stands under the first";
            EXPECT_LE(places[i].y, places[i - 1].y - float(rowHeight)) << "row " << i << " clears the row above";
        }
    }
}

TEST_F(TutorialOverlayTest, StepSixtyHasNoBubbleAndReportsLater)
{
    ASSERT_NE(OpenLesson(62), nullptr);
    Announce(S::T2NormalAtk01);
    for (auto& bubble : overlay->tutorialStepType002)
        EXPECT_FALSE(bubble->ActiveSelf());
    PanelBattleTutorial::stepClear();
    Step(1);
    EXPECT_FALSE(State().tutorialMessageOn) << "the flag goes at once";
    // The flag going down does not yet mean that the step is done. Whoever waits for the clear has
    // to watch eClearStep, which follows about 0.8 s later.
    EXPECT_EQ(State().eClearStep, S::None);
    EXPECT_NEAR(SecondsUntil([&] { return State().eClearStep == S::T2NormalAtk01; }), 0.8, 0.1);
}

TEST_F(TutorialOverlayTest, LessonThreeAnnouncesTheTargetStepsItself)
{
    ASSERT_NE(OpenLesson(63), nullptr);
    // Each row pairs a step that asks for a button with the step that asks for its target, and
    // says whether the button is a summon or a skill.
    for (auto [button, target, summon] : {std::tuple{S::T3UseSummonSkill0101, S::T3UseSummonSkill0102, true},
                                          std::tuple{S::T3UseSkill0201, S::T3UseSkill0202, false},
                                          std::tuple{S::T3UseSummonSkill0201, S::T3UseSummonSkill0202, true}}) {
        Announce(button);
        Step(40);
        PanelBattleTutorial::stepClear();
        Step(1);
        EXPECT_EQ(State().eClearStep, button);
        // No Announce runs for the target step. The overlay moves the message step on by itself
        // and leaves the flag up, so the next update shows the new hint.
        EXPECT_EQ(State().eMessageStep, target) << "announced by the clear branch";
        EXPECT_TRUE(State().tutorialMessageOn) << "the hint stays up";
        Step(1);
        const auto& covers = summon ? overlay->coSummon : overlay->coSKill;
        // Picks the cover of the button just used: the first row gives coSummon[0], the second
        // coSKill[1] and the third coSummon[1].
        const std::size_t index = button == S::T3UseSummonSkill0201 ? 1 : (summon ? 0 : 1);
        EXPECT_TRUE(covers[index]->ActiveSelf()) << "the next update ran the target step's show branch";
        PanelBattleTutorial::stepClear();
        // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
        const S awaited = target;
        SecondsUntil([awaited] { return State().eClearStep == awaited; }, 2.0);
        EXPECT_EQ(State().eClearStep, target);
    }
}

// Adds what a won lesson touches: the sender that receives the tutorial bits and the record of the
// bits already set. The record starts empty, so no lesson counts as finished before its win step.
// Both are taken away again in the destructor.
class TutorialWinTest : public TutorialOverlayTest {
protected:
    TutorialWinTest()
    {
        // Members are initialised before this body runs, so the sender declared further down
        // already exists here.
        PlayerSender::Install(sender);
        FunctionStateManager::Instance().SetUITutData(ServerBitArray());
    }
    ~TutorialWinTest() override
    {
        PlayerSender::Install(nullptr);
        FunctionStateManager::Instance().Clear();
    }
    // Goes through the button's listener and not the overlay's method, so the test also covers the
    // handler being attached.
    static void Click(engine::GameObject& button) { QxEventListener::Get(button)->OnClick(); }
    // Announces the lesson's win step and waits for its buttons.
    double Win(S step)
    {
        Announce(step);
        return SecondsUntil([&] { return overlay->groupBtn->ActiveSelf(); }, 3.0);
    }

    std::shared_ptr<TutorialBitSender> sender = std::make_shared<TutorialBitSender>();
};

TEST_F(TutorialWinTest, EachLessonsWinStepShowsTheWinScreenOnTheOverlay)
{
    // After a win btnRetry serves as the way out. It stands at -160 when Next is shown as well,
    // and in the middle at 0 after the third lesson, which has no Next.
    struct Case {
        int stage;
        S win;
        bool next;
        glm::vec3 leaveAt;
    } cases[] = {{61, S::T1Win, true, {-160.0f, -456.0f, -1000.0f}},
                 {62, S::T2Win, true, {-160.0f, -456.0f, -1000.0f}},
                 {63, S::T3Win, false, {0.0f, -456.0f, -1000.0f}}};
    for (const Case& c : cases) {
        ASSERT_NE(OpenLesson(c.stage), nullptr);
        EXPECT_FALSE(overlay->StepWin->ActiveSelf()) << c.stage;
        // 0.5 s of the step's timer, then the 0.1 s pop.
        EXPECT_NEAR(Win(c.win), 0.6, 0.1) << c.stage;
        EXPECT_TRUE(overlay->StepWin->ActiveSelf());
        EXPECT_TRUE(overlay->sword->ActiveSelf());
        EXPECT_EQ(overlay->btnNext->ActiveSelf(), c.next) << c.stage;
        EXPECT_EQ(overlay->btnRetry->GetTransform().LocalPosition(), c.leaveAt) << c.stage;
        // The bit follows from the stage: 61 gives 4, 62 gives 5 and 63 gives 6, the same numbers
        // the sender collects.
        EXPECT_TRUE(FunctionStateManager::Instance().CheckUITutorial(c.stage - 57)) << c.stage;
        EXPECT_TRUE(State().tutorialMessageOn) << "the win step's hint stays up behind the screen";
        Step(30);
        // The win hint is still up at this point. Overlay and step state are both reset, so that
        // the next lesson does not begin with it.
        overlay->PanelBattleTutorialInit();
        TutorialState::Instance().ResetSteps();
    }
    EXPECT_EQ(sender->bits, (std::vector<std::int32_t>{4, 5, 6})) << "each lesson's bit reported once";
}

TEST_F(TutorialWinTest, NextStartsTheFollowingLessonAndTheWonScreensRetryLeaves)
{
    ASSERT_NE(OpenLesson(61), nullptr);
    ASSERT_GE(Win(S::T1Win), 0.0);
    // Switched on by hand, so that finding it off after the click shows that the reset hides it.
    overlay->StepFocus->SetActive(true);
    Click(*overlay->btnNext);
    EXPECT_EQ(StageManager::Instance().GoNextStage, 62);
    EXPECT_FALSE(State().tutorialMessageOn);
    EXPECT_EQ(State().eMessageStep, S::None);
    EXPECT_FALSE(overlay->StepWin->ActiveSelf()) << "the overlay was reset";
    EXPECT_FALSE(overlay->StepFocus->ActiveSelf());

    // The won screen's first button is the way out: before any login, to login.
    SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
    GameGlobal::isSwitchFromLogin = false;
    // The target stage and the login flag are put back first, so that whatever they hold
    // afterwards comes from the second click alone. That click comes after Next has reset the
    // overlay, and the button still leaves.
    StageManager::Instance().GoNextStage = 0;
    Click(*overlay->btnRetry);
    EXPECT_TRUE(GameGlobal::isSwitchFromLogin);
    EXPECT_EQ(StageManager::Instance().GoNextStage, 0) << "no lesson was started again";
}

TEST_F(TutorialWinTest, RetryBeforeAWinStartsTheSameLessonAgain)
{
    ASSERT_NE(OpenLesson(62), nullptr);
    // Announcing the buying step uncovers the store button, which gives the reset something to
    // cover again.
    Announce(S::T2Buy01);
    Click(*overlay->btnRetry);
    EXPECT_EQ(StageManager::Instance().GoNextStage, 62);
    EXPECT_EQ(State().eMessageStep, S::None);
    EXPECT_FALSE(State().tutorialMessageOn);
    EXPECT_TRUE(overlay->coStore->ActiveSelf()) << "the reset covered the store button again";
}

} // namespace
} // namespace game::testing
