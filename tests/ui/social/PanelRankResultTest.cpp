// The season's rank popup: its grade page and its reward page, each shown
// until the close button is tapped.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "core/QxCoroutineExecuter.h"
#include "design/GameData.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "ui/social/PanelRankResult.h"

namespace {

using game::PanelRankResult;
using game::PanelUiDefine;

// Fixture for the popup, which needs no server. Load() shows the panel, Run() starts one of its
// page routines, and the routine then waits until Close() sends the button's click. The returned
// coroutine node tells whether it has ended.
class PanelRankResultTest : public social_testing::SocialPanelWorld {
protected:
    PanelRankResultTest() { engine::Screen::SetSize(720, 1280); }

    // The page routines live in this fixture's own executer, so it has to be updated next to the
    // engine; otherwise no page would be drawn and none would end.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0 / 30.0);
            tasks.Update();
        }
    }
    // Called again after a page was closed: closing deactivates the popup, and this activates the
    // loaded one instead of loading a second.
    PanelRankResult* Load()
    {
        if (!manager->PanelIsExist(PanelRankResult::PanelName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelRankResult::PanelName, root);
        else
            manager->SetPanelActive(PanelRankResult::PanelName, true);
        Step(4);
        return manager->GetPanel<PanelRankResult>(PanelRankResult::PanelName);
    }
    // Ten frames are enough to draw the page. The routine is normally still waiting when this
    // returns.
    game::QxCoroutine Run(game::RoutinePtr routine)
    {
        game::QxCoroutine node = tasks.AddParalleledTask(std::move(routine));
        Step(10);
        return node;
    }
    // Only sends the click. The caller has to step a few frames before the routine ends and the
    // popup goes inactive.
    static void Close(PanelRankResult& popup)
    {
        engine::UICamera::Notify(popup.btnClose.Get(), [](engine::UIEventHandler& h) { h.OnClick(); });
    }

    game::QxCoroutineExecuter tasks;
};

TEST_F(PanelRankResultTest, TheGradePageShowsOnlyTheGradeReachedAndItsNameUntilClosed)
{
    PanelRankResult* popup = Load();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MissingParts().empty());
    game::QxCoroutine node = Run(popup->ShowRankResult(3));
    EXPECT_TRUE(popup->RankGrade->ActiveSelf());
    EXPECT_FALSE(popup->TreasureBox->ActiveSelf());
    // Grades count from 0, and exactly the object of the reached one is on.
    for (int grade = 0; grade < PanelRankResult::GradeCount; ++grade)
        EXPECT_EQ(popup->goGrade[static_cast<std::size_t>(grade)]->ActiveSelf(), grade == 3) << grade;
    EXPECT_EQ(popup->lbTitle->Text(), game::GameData::GetUIString(PanelUiDefine::PANEL_RANK_RESULT, 2));
    // The names are stored one entry further on: grade 3 reads entry 4.
    EXPECT_EQ(popup->lbContent->Text(), game::GameData::GetUIString(PanelUiDefine::RANK_NAME, 4));
    // Without this an empty lookup on both sides would pass the check above.
    EXPECT_FALSE(popup->lbContent->Text().empty());
    Step(30);
    EXPECT_FALSE(node.isDone()) << "it waits for the close button";
    EXPECT_TRUE(popup->IsActive());

    Close(*popup);
    Step(10);
    EXPECT_TRUE(node.isDone());
    EXPECT_FALSE(popup->IsActive());

    // A grade past the table shows no grade object and its (empty) name.
    Load();
    node = Run(popup->ShowRankResult(7));
    for (const auto& grade : popup->goGrade)
        EXPECT_FALSE(grade->ActiveSelf());
    // The same shift by one, 7 to entry 8. The number goes to the name lookup but switches on no
    // grade object.
    EXPECT_EQ(popup->lbContent->Text(), game::GameData::GetUIString(PanelUiDefine::RANK_NAME, 8));
    Close(*popup);
    Step(10);
    EXPECT_TRUE(node.isDone());
}

TEST_F(PanelRankResultTest, TheRewardPageNamesTheRewardAndItsAmountUnlessItIsOne)
{
    const std::string gold = game::GameData::GetRewardName(8, 0);
    // The amount is added as "X" and the number, and an amount of 1 is left out.
    EXPECT_EQ(PanelRankResult::RewardText(8, 0, 1), gold);
    EXPECT_EQ(PanelRankResult::RewardText(8, 0, 3), gold + "X3");
    // 200 also shows that the amount is not squeezed into a signed byte, where it would read -56.
    EXPECT_EQ(PanelRankResult::RewardText(8, 0, 200), gold + "X200");

    PanelRankResult* popup = Load();
    game::QxCoroutine node = Run(popup->ShowRankReward(8, 0, 200));
    EXPECT_FALSE(popup->RankGrade->ActiveSelf());
    EXPECT_TRUE(popup->TreasureBox->ActiveSelf());
    // Title entry 1 belongs to the reward page, entry 2 to the grade page.
    EXPECT_EQ(popup->lbTitle->Text(), game::GameData::GetUIString(PanelUiDefine::PANEL_RANK_RESULT, 1));
    EXPECT_EQ(popup->lbContent->Text(), gold + "X200");
    Close(*popup);
    Step(10);
    EXPECT_TRUE(node.isDone());
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(PanelRankResultTest, TheGradePageAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    PanelRankResult* popup = Load();
    ASSERT_NE(popup, nullptr);
    game::QxCoroutine node = Run(popup->ShowRankResult(3));
    Step(10);
    social_testing::ExpectMatchesReference(device->ReadPixels(), "panel_rank_result");
    // Detached while both the renderer and the engine still exist, as the renderer is destroyed at
    // the end of the test.
    renderer.Detach();
    // Lets the waiting page routine run to its end before the executer and the panel go away.
    Close(*popup);
    Step(10);
}

} // namespace
