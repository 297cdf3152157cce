/*
 * Steps the whole battle report routine by hand, with fake services that log each call and hold
 * each request until the test answers or fails it. Start queues the routine and runs it to its
 * first wait; after that, an answer takes effect only at the next executor update. The log string
 * fixes the order: play-end event, record, result, then the screen.
 */
#include "battle/BattleReport.h"

#include "BattleReportFixture.h"
#include "ReportServicesFixture.h"
#include "battle/BattleReportServices.h"
#include "core/QxCoroutineExecuter.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::Bytes;
using testing::FakeReportServices;
using testing::Le;

class BattleReportFlow : public ::testing::Test, protected testing::BattleReportFixture {
protected:
    void Start(BattleReportInput input)
    {
        // The input is moved into the routine, which outlives this call and so cannot rely on the
        // caller's copy.
        executor + RoutinePtr(BattleReport::reportBattle(std::move(input), services));
        executor.Update();
    }

    BattleReportInput Input(int winType)
    {
        BattleReportInput input;
        input.facts = Facts(winType);
        input.facts.stageID = 2001;
        input.playEnd.towerNum = 2;
        return input;
    }

    // Declared before the executor, so that the executor and any routine it still holds are
    // destroyed first.
    FakeReportServices services;
    QxCoroutineExecuter executor;
};

TEST_F(BattleReportFlow, ASoloBattleSendsTheRecordThenTheStageResultWhoseAnswerOpensTheScreen)
{
    Start(Input(2));
    EXPECT_EQ(services.log, "event PLAYEND;send 76;");
    EXPECT_NE(services.eventText.find("\"L_STG\": \"2001\""), std::string::npos);
    // An update without an answer must change nothing; it shows that the routine really waits.
    executor.Update();
    EXPECT_EQ(services.sent.size(), 1u) << "the result waits for the record's answer";

    services.Answer(0, {});
    executor.Update();
    EXPECT_EQ(services.log, "event PLAYEND;send 76;send 350;");
    // The bytes are result code 0, win type 2, first finish 1 and 3 stars.
    services.Answer(1, {0, 2, 1, 3});
    executor.Update();
    EXPECT_EQ(services.log, "event PLAYEND;send 76;send 350;last 2001;show;");
    EXPECT_EQ(services.shown.winType, 2);
    EXPECT_EQ(services.shown.nResultStar, 3);
    EXPECT_TRUE(services.shown.bIsFirstFinish);
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(BattleReportFlow, AFailedRecordDoesNotStopTheReport)
{
    Start(Input(1));
    // The record is a side report: its failure still lets the result go out as the second request.
    // When that fails too, the screen falls back on the local outcome.
    services.Fail(0);
    executor.Update();
    ASSERT_EQ(services.sent.size(), 2u);
    services.Fail(1);
    executor.Update();
    EXPECT_TRUE(services.shown.isUnconfirmed);
    EXPECT_EQ(services.shown.winType, 1) << "the local loss";
    EXPECT_TRUE(executor.isIdle());
}

TEST_F(BattleReportFlow, AWatchableMatchSendsItsReplayHeaderThenTheMatchResult)
{
    BattleReportInput input = Input(2);
    input.isSinglePlayer = false;
    input.isViewable = true;
    input.isRankMode = true;
    // The standing before the match, rank 7 and score 1200, is what the server's answer is
    // compared with.
    input.standing = {7, 1200};
    input.screen.isPVPMode = true;
    Start(std::move(input));
    services.Answer(0, {});
    executor.Update();
    // The replay header goes out only after the record is answered and before the match result is
    // sent.
    EXPECT_EQ(services.log, "event PLAYEND;send 76;replay;send 351;");
    Bytes fields{0};
    Le(fields, 5, 4);
    Le(fields, 1210, 4);
    services.Answer(1, fields);
    executor.Update();
    EXPECT_EQ(services.log, "event PLAYEND;send 76;replay;send 351;ranked win;last 2001;show;sleep;");
    EXPECT_EQ(services.shown.newrank, 5);
    // The answer carries the new total, so the gain is 1210 - 1200 = 10.
    EXPECT_EQ(services.shown.addScore, 10);
}

TEST_F(BattleReportFlow, ClearingTheExecutorStopsTheReportAndNothingMoreIsSent)
{
    Start(Input(2));
    // The record has already gone out, so one request stays counted; its late answer must not wake
    // the cleared routine.
    executor.Clear();
    services.Answer(0, {});
    executor.Update();
    EXPECT_EQ(services.sent.size(), 1u);
    EXPECT_EQ(services.log.find("show"), std::string::npos);
}

} // namespace
} // namespace game
