// A tutorial lesson's end on a scene that has somewhere to report to: the
// lesson still sends nothing.

#include "ReportServicesFixture.h"
#include "TutorialFixture.h"

namespace game::testing {
namespace {

TEST_F(LessonTest, ADecidedLessonSendsNoReportWhereOneCouldGo)
{
    Enter(63);
    FakeReportServices reports;
    scene->SetReportServices(&reports);
    ASSERT_TRUE(TapThrough({TutorialStep::T3QuestInfo}));
    // The player's hero falls: the stage's script decides the lesson.
    Unit(1)->Dead(nullptr, 1);
    ASSERT_TRUE(RunUntil([&] { return scene->IsBattleOver(); }));
    RunFrames(30);
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    EXPECT_TRUE(reports.sent.empty());
    EXPECT_EQ(reports.fills, 0);
    EXPECT_TRUE(scene->CoroutineWorker().isIdle());
}

} // namespace
} // namespace game::testing
