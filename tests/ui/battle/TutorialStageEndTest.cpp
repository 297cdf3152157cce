// The end of a tutorial stage: the win screen's buttons by stage, the UI
// tutorial bit reported once, the change of stage and the ways out.

#include "BattleScreensFixture.h"

#include "battle/GameGlobal.h"
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "core/ServerBitArray.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/PlayerSender.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneGlobal.h"
#include "ui/battle/tutorial/TutorialStageEnd.h"
#include "panels/QxEventListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace game::testing {
namespace {

// Stands in for the real sender and keeps the commands in the order they were sent, so tests can
// check both how many reports went out and which bit each carried.
class CountingSender final : public PlayerSender {
public:
    void SendSimpleCommand2(std::uint32_t type, std::int32_t param1, std::int32_t param2) override
    {
        sent.emplace_back(type, param1, param2);
    }
    std::vector<std::tuple<std::uint32_t, std::int32_t, std::int32_t>> sent;
};

// Builds the win screen's parts by hand and puts the shared state back afterwards. The sender,
// tutorial bits, stage number and tutorial steps are global, so a value left behind would change
// the next test.
class TutorialStageEndTest : public BattleScreensTest {
protected:
    TutorialStageEndTest()
    {
        PlayerSender::Install(sender);
        // Starts with no tutorial bit set. A bit left from an earlier test would keep a win from
        // being reported.
        FunctionStateManager::Instance().SetUITutData(ServerBitArray());
        for (auto* part : {&parts.StepWin, &parts.sword, &parts.groupBtn, &parts.btnRetry, &parts.btnNext}) {
            engine::GameObject* object = engine::GameObject::Create("part");
            object->SetActive(false);
            *part = object;
        }
        // The retry button is the one part already showing, as it is the button that the win
        // screen moves and turns into the way out.
        parts.btnRetry->SetActive(true);
    }
    ~TutorialStageEndTest() override
    {
        PlayerSender::Install(nullptr);
        FunctionStateManager::Instance().Clear();
        GameGlobal::StageID = 0;
        TutorialState::Instance().ResetSteps();
    }

    std::shared_ptr<CountingSender> sender = std::make_shared<CountingSender>();
    TutorialStageEnd::Parts parts;
};

TEST_F(TutorialStageEndTest, TheLastLessonOffersOnlyTheWayOutTheOthersTheNextStageToo)
{
    struct Case {
        int stage;
        bool next;
        glm::vec3 leaveAt;
    } cases[] = {{61, true, TutorialStageEnd::LeaveBesideNextAt},
                 {62, true, TutorialStageEnd::LeaveBesideNextAt},
                 {63, false, TutorialStageEnd::LeaveAloneAt}};
    // The same parts serve all three stages, so each round has to undo what the pop showed before
    // the next one begins.
    for (const Case& c : cases) {
        GameGlobal::StageID = c.stage;
        TutorialStageEnd::onTutStageWin(parts);
        EXPECT_EQ(parts.btnNext->ActiveSelf(), c.next) << c.stage;
        EXPECT_EQ(parts.btnRetry->GetTransform().LocalPosition(), c.leaveAt) << c.stage;
        EXPECT_TRUE(parts.StepWin->ActiveSelf());
        EXPECT_FALSE(parts.groupBtn->ActiveSelf()) << "the buttons wait for the pop";
        // Four frames, about 0.13 s, are enough for the pop to reach full scale and bring in the
        // sword and the buttons.
        Step(4);
        EXPECT_FLOAT_EQ(parts.StepWin->GetTransform().LocalScale().x, 1.0f);
        EXPECT_TRUE(parts.sword->ActiveSelf());
        EXPECT_TRUE(parts.groupBtn->ActiveSelf());
        // The bit is the stage minus 57: stage 61 sets bit 4, 62 sets bit 5 and 63 sets bit 6. It
        // is set locally at once, without a reply from the server.
        EXPECT_TRUE(FunctionStateManager::Instance().CheckUITutorial(c.stage - 57));
        // Hidden again, or the next stage's check that the buttons wait for the pop would see this
        // round's.
        parts.groupBtn->SetActive(false);
        parts.sword->SetActive(false);
    }
    ASSERT_EQ(sender->sent.size(), 3u);
    EXPECT_EQ(std::get<2>(sender->sent[0]), 4);
    EXPECT_EQ(std::get<2>(sender->sent[2]), 6);
}

// The first win sets bit 5 for stage 62, and the second finds it set and sends nothing.
TEST_F(TutorialStageEndTest, AWinWhoseBitIsSetReportsNothing)
{
    GameGlobal::StageID = 62;
    TutorialStageEnd::onTutStageWin(parts);
    TutorialStageEnd::onTutStageWin(parts);
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(TutorialStageEndTest, AfterAWinTheRetryButtonLeaves)
{
    GameGlobal::StageID = 61;
    bool retried = false;
    QxCoroutineExecuter overlay; // the overlay panel's executor
    // The click handler goes in before the win, so the test shows that onTutStageWin replaces a
    // handler already on the button instead of adding to it.
    QxEventListener::Get(*parts.btnRetry)->SetWorker(overlay);
    QxEventListener::Get(*parts.btnRetry)->onClick = [&retried](engine::GameObject&) { retried = true; };
    TutorialStageEnd::onTutStageWin(parts);
    SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
    // Cleared before the click, so that a true value afterwards can only come from the click.
    GameGlobal::isSwitchFromLogin = false;
    QxEventListener::Get(*parts.btnRetry)->OnClick();
    EXPECT_FALSE(retried);
    EXPECT_TRUE(GameGlobal::isSwitchFromLogin) << "played before any login: back to login";
}

// A refused stage must leave everything as it was: the message flag, the next stage and the reset
// callback. 60 lies just below the first tutorial stage used here, 61.
TEST_F(TutorialStageEndTest, OnlyTheTutorialStagesCanBeChangedTo)
{
    TutorialState& state = TutorialState::Instance();
    state.tutorialMessageOn = true;
    // A marker value that no call here asks for, so an overwrite by a refused change would show.
    StageManager::Instance().GoNextStage = 7;
    int resets = 0;
    for (int stage : {60, 66}) {
        EXPECT_FALSE(TutorialStageEnd::goTutStage(stage, [&resets] { ++resets; }));
        EXPECT_TRUE(state.tutorialMessageOn) << stage;
        EXPECT_EQ(StageManager::Instance().GoNextStage, 7) << stage;
    }
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(TutorialStageEnd::goTutStage(62, [&resets] { ++resets; }));
    EXPECT_FALSE(state.tutorialMessageOn);
    EXPECT_EQ(StageManager::Instance().GoNextStage, 62);
    EXPECT_EQ(resets, 1);
}

// A start scale of 2 shows that the flip works from the card's own scale and returns to it, not to
// 1. The card first swells beyond 2, is opened about 0.3 s in, while edge on, and reports done
// only after it has settled.
TEST_F(TutorialStageEndTest, TheCardFlipsThroughEdgeOnAndSettlesBack)
{
    engine::GameObject* card = engine::GameObject::Create("card");
    card->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    bool opened = false, done = false;
    TutorialStageEnd::FlipCard(*card, [&opened] { opened = true; }, [&done] { done = true; });
    Step(5); // 0.17 s
    EXPECT_FALSE(opened);
    EXPECT_GT(card->GetTransform().LocalScale().x, 2.0f);
    Step(5); // past 0.3 s
    EXPECT_TRUE(opened);
    EXPECT_FALSE(done);
    // 16 frames in all, about 0.53 s, cover both halves of the flip.
    Step(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(card->GetTransform().LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f));
}

} // namespace
} // namespace game::testing
