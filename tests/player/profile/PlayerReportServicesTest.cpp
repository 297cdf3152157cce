/*
 * Checks the view of the player's profile that a battle report gets through PlayerReportServices.
 * Values are put in through PlayerApply and StageManager and read back through the service, which
 * also passes the last completed stage on to StageManager.
 */
#include "player/profile/PlayerReportServices.h"

#include "design/StageDataPacket.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/ProfileApply.h"
#include "player/profile/StageApply.h"
#include "player/profile/StageManager.h"

#include "player/PlayerFixture.h"

namespace game {
namespace {

class PlayerReportServicesTest : public testing::PlayerTest {
protected:
    ~PlayerReportServicesTest() override
    {
        // Both are global and would carry stage 4001 into later tests.
        StageDataPacket::ClearInstance();
        StageManager::Instance().lastCompleteStage = 0;
    }
};

TEST_F(PlayerReportServicesTest, TheBattleReportReadsTheProfileAndHandsTheStageOn)
{
    PlayerReportServices report;
    PlayerApply::PlayerStateLevel(12, 5400, 5000, 6200);
    PlayerApply::MatchModuleSeason(45, 1210, 52, 60, 100.0f);
    EXPECT_EQ(report.Level(), 12);
    EXPECT_EQ(report.Exp(), 5400);
    EXPECT_EQ(report.ExpTop(), 6200);
    EXPECT_EQ(report.RankScore(), 45) << "the rank score, not the rank points";
    EXPECT_EQ(report.EnterScore(), 0);
    // Takes a snapshot of the rank score. The change to 47 afterwards moves RankScore but leaves
    // EnterScore at 45.
    report.MarkBattleEntered();
    PlayerGlobal::Instance()->Rank(47);
    EXPECT_EQ(report.EnterScore(), 45) << "the score when the battle was entered";
    EXPECT_EQ(report.RankScore(), 47);

    // Experience is stored unsigned but reported signed, so a plain cast of this value would read
    // as -1.
    PlayerApply::PlayerStateLevel(12, ~0ull, 0, ~0ull);
    EXPECT_EQ(report.Exp(), INT64_MAX) << "a value past the signed range reads as its largest";

    auto stages = std::make_shared<StageDataPacket>();
    StageGameData row;
    row.id = 4001;
    stages->DataList.push_back(row);
    stages->Init();
    stages->Touch();
    // StageManager takes its stages from the design table, so the reload has to follow the table's
    // installation and come before the stage message.
    StageManager::Instance().Reload();
    EXPECT_FALSE(report.IsStageFinish(4001));
    PlayerApply::StageModuleStage(4001, true, false, true, false, false);
    EXPECT_TRUE(report.IsStageFinish(4001));
    report.SetLastCompleteStage(4001);
    EXPECT_EQ(StageManager::Instance().lastCompleteStage, 4001);
}

} // namespace
} // namespace game
