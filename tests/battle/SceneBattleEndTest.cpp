// The end of a battle on the battle scene, frame by frame on a stepped
// clock: the decided end announced as an end pass, the report a player
// sends once the phase loop has run out, the failed-battle report and the
// clean-up when the game leaves the battle.

#include "ReportServicesFixture.h"
#include "SceneFixture.h"
#include "battle/BattleEndPass.h"
#include "battle/BattleRecordRequest.h"
#include "battle/BattleResultReport.h"
#include "scenes/SceneSwitchHooks.h"

#include <memory>
#include <optional>
#include <vector>

namespace game::testing {
namespace {

constexpr std::uint8_t FightPassCommand = 13;

// The length is checked first, so that the type byte at SentTypeOffset can be read; a shorter
// request is simply no match.
bool IsFightPass(const std::vector<std::uint8_t>& request, FightPassType type)
{
    return request.size() > FightPassLayout::SentTypeOffset && request[0] == FightPassCommand && request[1] == 0 &&
           request[FightPassLayout::SentTypeOffset] == static_cast<std::uint8_t>(type);
}

// Each test starts one frame into a running battle whose reports go to the fake services. It
// decides the battle, steps frames until the report sends its first request, then answers or fails
// the requests by index. The default is a solo battle; derived fixtures pass the flags for a
// second player or a watcher.
class BattleEndTest : public SceneTest {
protected:
    explicit BattleEndTest(bool multiPlayer = false, bool viewMode = false) : SceneTest(multiPlayer, viewMode)
    {
        // The members declared at the end of the class are already initialised when this body
        // runs, so the services can be handed over and Frame() can read otherKeepsStep.
        scene->SetReportServices(&services);
        scene->StartBattle();
        Frame();
    }

    // One frame; the relay echoes every own pass at once. With
    // `otherKeepsStep` the other player syncs along, with its own serials.
    void Frame()
    {
        // The clock moves first, then the scene, then the relay. A pass sent in this frame is
        // echoed only after scene->Frame() has returned, so the scene can act on the echo in the
        // next frame at the earliest.
        engine::Time::BeginFrame(1.0 / 30.0);
        scene->Frame();
        RelaySentPasses(otherKeepsStep);
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }

    template <class Condition>
    bool RunUntil(Condition condition, int limit = 3000)
    {
        // The condition is tested after a frame, so at least one frame runs even if it held
        // before. The default limit of 3000 frames is 100 s of stepped time.
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (condition())
                return true;
        }
        return false;
    }

    // As the stage script decides: a named winner, or a stop without one.
    void Decide(std::optional<int> winTeam)
    {
        BattleGlobal::Instance().EventManager()->SetResulted();
        // Without a winner SetBattleResult is skipped and the battle result stays -1, which the
        // report turns into a loss.
        if (winTeam)
            scene->SetBattleResult(*winTeam);
        scene->stopBattle();
    }

    std::size_t EndPassesSent() const
    {
        std::size_t count = 0;
        for (const std::vector<std::uint8_t>& request : sender.sent)
            count += IsFightPass(request, FightPassType::BattleEnd) ? 1 : 0;
        return count;
    }

    // The field of the request at `offset` after its 4-byte head.
    static std::uint8_t Field(const FlashAsyncRequest& request, std::size_t offset)
    {
        return request.GetBuffer()[4 + offset];
    }

    // Stays true once the first request is out, because the fake never removes requests it has
    // recorded.
    bool ReportStarted() const { return !services.sent.empty(); }

    FakeReportServices services;
    bool otherKeepsStep = false;
};

TEST_F(BattleEndTest, AStopWithoutAWinnerIsAnnouncedThenReportedAsALossAndShowsTheServersResult)
{
    Decide(std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    EXPECT_EQ(scene->CurBattleResult(), -1);
    EXPECT_TRUE(scene->IsBattleOver());
    // The log keeps the calls in order, so one comparison checks both what was called and when:
    // the event comes before the first request. Commands are logged without their top bit.
    EXPECT_EQ(services.log, "event PLAYEND;send 76;");
    EXPECT_EQ(services.sent[0]->Command() & 0x7FFF, BattleRecordRequest::CMD_BATTLE_RECORD);

    Frames(5);
    ASSERT_EQ(services.sent.size(), 1u) << "the result waits for the record's answer";
    // An answer without fields still carries the two head bytes that Answer() puts in front.
    // Fail() delivers a null response instead.
    services.Answer(0, {});
    // One frame lets the waiting routine see that its request is done and the report move on to
    // the next request.
    Frame();
    ASSERT_EQ(services.sent.size(), 2u);
    EXPECT_EQ(services.sent[1]->Command() & 0x7FFF, BattleResultReport::CMD_SINGLE_BATTLE_END);
    // Stage id (4), tower count (1), then the win type.
    EXPECT_EQ(Field(*services.sent[1], 5), SceneBattle::WIN_TYPE_LOSE);

    // The answer says win while the local result is a loss, so the win type shown below tells
    // which of the two was used. The last byte, 3, arrives as nResultStar.
    services.Answer(1, {0, SceneBattle::WIN_TYPE_WIN, 1, 3});
    Frame();
    EXPECT_EQ(services.log, "event PLAYEND;send 76;send 350;last 0;show;");
    EXPECT_EQ(services.shown.winType, SceneBattle::WIN_TYPE_WIN) << "the server's result, not the local one";
    EXPECT_EQ(services.shown.nResultStar, 3);
    EXPECT_FALSE(services.shown.isUnconfirmed);
    EXPECT_TRUE(scene->CoroutineWorker().isIdle());
}

TEST_F(BattleEndTest, AFailedStageResultShowsTheLocalResultMarkedUnconfirmed)
{
    Decide(1);
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    // The null response also marks the request as done, so the report goes on instead of waiting
    // forever.
    services.Fail(0);
    Frame();
    ASSERT_EQ(services.sent.size(), 2u) << "a failed record does not stop the report";
    services.Fail(1);
    Frame();
    EXPECT_TRUE(services.shown.isUnconfirmed);
    EXPECT_EQ(services.shown.winType, SceneBattle::WIN_TYPE_WIN);
    // The input is filled once and serves both requests.
    EXPECT_EQ(services.fills, 1);
}

TEST_F(BattleEndTest, ASoloBattleUploadsItsReplayOnceWhenTheEndIsAnnouncedTwice)
{
    Decide(1);
    // A surrender of a hero challenge may stop the decided battle again.
    scene->stopBattle();
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    // A few more frames give a second upload time to show up before the count.
    Frames(5);
    std::size_t uploads = 0;
    for (const std::vector<std::uint8_t>& request : sender.sent)
        uploads += request.size() > 1 && request[0] == 61 && request[1] == 0 ? 1 : 0;
    EXPECT_EQ(uploads, 1u);
    EXPECT_FALSE(ManagerReplay::Instance().ReplayData.empty());
}

TEST_F(BattleEndTest, AHeroChallengeSurrenderStopsTheBattle)
{
    // The constructor has already started the battle, so this works only as long as the scene
    // reads the flag later than its start.
    match.heroChallenge = true;
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Minion; }));
    scene->SendSurrender(0);
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    EXPECT_EQ(scene->MyWinType(), SceneBattle::WIN_TYPE_LOSE);
}

class PvPEndTest : public BattleEndTest {
protected:
    PvPEndTest() : BattleEndTest(true) {}
};

TEST_F(BattleEndTest, TheWeaponRecommendationIsAskedForAndWaitsForItsAnswer)
{
    RoutinePtr ask = scene->coRecommendWeapon();
    // The routine is moved into the worker below, and this weak pointer does not keep it alive. It
    // expires when the worker lets go of the finished task; a strong reference kept here would
    // hide that.
    std::weak_ptr<Routine> watch = ask;
    scene->CoroutineWorker() + std::move(ask);
    Frame();
    ASSERT_EQ(services.sent.size(), 1u);
    const FlashAsyncRequest& request = *services.sent[0];
    // Only the first Length() bytes are compared, as the buffer itself may be longer than the
    // request.
    EXPECT_EQ(Bytes(request.GetBuffer().begin(), request.GetBuffer().begin() + request.Length()),
              (Bytes{0x49, 0x81, 0, 0, 82, 0, 0, 0, 0, 0, 0, 0}));
    Frames(5);
    EXPECT_FALSE(watch.expired()) << "the task ended before the server answered";

    services.Answer(0, {});
    Frames(2);
    EXPECT_TRUE(watch.expired());
}

TEST_F(PvPEndTest, TheEndPassGoesThroughTheRelayAndTheMatchResultOpensTheScreen)
{
    // FillReportInput copies these values when the report asks for them, so they must be set
    // before the battle is decided.
    services.context.isViewable = true;
    services.context.isRankMode = true;
    services.context.standing = {7, 1200};
    services.context.screen.isPVPMode = true;
    Decide(1);
    ASSERT_EQ(EndPassesSent(), 0u) << "queued: the send task carries it at the next frame";
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    EXPECT_EQ(EndPassesSent(), 1u);
    services.Answer(0, {});
    Frame();
    ASSERT_EQ(services.sent.size(), 2u);
    EXPECT_EQ(services.sent[1]->Command() & 0x7FFF, BattleResultReport::CMD_PVP_BATTLE_END);
    // The fields are a zero byte and two four-byte numbers. The first, 5, is shown as newrank. The
    // second, 1210, is set against the 1200 of the standing above and gives the addScore of 10.
    Bytes fields{0};
    Le(fields, 5, 4);
    Le(fields, 1210, 4);
    services.Answer(1, fields);
    Frame();
    // The replay data goes out after the record's answer and before the result request. The solo
    // battle's log has no replay, ranked win or sleep entry.
    EXPECT_EQ(services.log, "event PLAYEND;send 76;replay;send 351;ranked win;last 0;show;sleep;");
    EXPECT_EQ(services.shown.newrank, 5);
    EXPECT_EQ(services.shown.addScore, 10);
    for (const std::vector<std::uint8_t>& request : sender.sent)
        EXPECT_FALSE(request.size() > 1 && request[0] == 61) << "only a solo battle uploads its replay";
}

TEST_F(PvPEndTest, AnotherPlayersLaterEndPassKeepsTheWrittenReplay)
{
    Decide(1);
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    // A copy, not a reference, so that a rewrite of ReplayData would show in the comparison at the
    // end.
    const std::vector<std::uint8_t> replay = ManagerReplay::Instance().ReplayData;
    ASSERT_FALSE(replay.empty());

    // The other player's own end pass, relayed after ours.
    std::vector<std::uint8_t> theirs = sender.sent.back();
    // There is no break, so the last end pass in the list is taken; back() above is only a
    // starting value.
    for (const std::vector<std::uint8_t>& request : sender.sent) {
        if (IsFightPass(request, FightPassType::BattleEnd))
            theirs = request;
    }
    // The copy still carries our serial, but each player's passes are numbered separately.
    theirs[2] = 1; // their first serial
    scene->Queue().AddRecvQueue(TestSender::Relayed(theirs, Other));
    Frames(3);
    EXPECT_EQ(ManagerReplay::Instance().ReplayData, replay);
}

TEST_F(PvPEndTest, ClearingTheBattleDuringAHeroPhaseStopsEverythingAndSendsNothingMore)
{
    // The battle has to reach a hero phase here, and for that the other player must sync its turns
    // too.
    otherKeepsStep = true;
    CharObject& mine = Hero({2, 2}, Me, 1);
    ASSERT_TRUE(RunUntil(
        [&] { return scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().CurTeamID() == 1; }, 6000));
    mine.Stats().remainMoveSpeed = 3;
    ASSERT_TRUE(scene->PostMove(mine.objID, {{2, 3}, {2, 4}}));
    // The move must be under way when the battle is cleared, or the idle check below would prove
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return !scene->chessFactory().processor().isIdle(); }));
    // A pass that is queued but not yet carried to the relay.
    scene->SendPlayerSyncTurn(false);
    // Counted while one pass is still queued. If clearing left the queue alive, that pass would go
    // out in a later frame and raise the count.
    const std::size_t sentBefore = sender.sent.size();

    scene->clearBattle();
    EXPECT_EQ(scene->CurState(), PhaseState::Gameover);
    EXPECT_TRUE(scene->chessFactory().processor().isIdle());
    EXPECT_TRUE(scene->chessFactory().CharList().empty());
    EXPECT_EQ(scene->CurrentPlayer(), nullptr);
    EXPECT_FALSE(BattleTime::IsRunning());

    // Past the 60 s resend of an unanswered pass.
    Frames(2400);
    // 2400 frames of 1/30 s are 80 s, enough for a resend after 60 s to happen if one were still
    // planned.
    EXPECT_EQ(sender.sent.size(), sentBefore);
    EXPECT_EQ(scene->CurState(), PhaseState::Gameover);
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(PvPEndTest, ClearingTheBattleStopsARunningReport)
{
    Decide(2);
    ASSERT_TRUE(RunUntil([&] { return ReportStarted(); }));
    scene->clearBattle();
    // The fake still holds the request, so it can be answered after the clean-up. A report that
    // had survived would now send its result request as the second one.
    services.Answer(0, {});
    Frames(3);
    EXPECT_EQ(services.sent.size(), 1u);
    EXPECT_EQ(services.log.find("show"), std::string::npos);
    EXPECT_TRUE(scene->CoroutineWorker().isIdle());
}

TEST_F(PvPEndTest, EverySceneSwitchClearsTheRunningBattle)
{
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() >= PhaseState::Minion; }));
    // The test hands over only the name of the next scene, so the running battle must be reached
    // through the hook itself.
    SceneSwitchHooks::BeforeSwitch("lobby");
    EXPECT_EQ(scene->CurState(), PhaseState::Gameover);
    EXPECT_FALSE(scene->isGameReady());
}

TEST_F(PvPEndTest, AFailedBattleIsReportedOnceAndLeavesForTheLobbyAfterTheAnswer)
{
    scene->SendBattleNG();
    scene->SendBattleNG();
    Frames(3);
    EXPECT_EQ(exits.reports, 1);
    EXPECT_EQ(exits.lobbySwitches, 0) << "waiting for the report's answer";
    exits.answered = true;
    Frame();
    EXPECT_EQ(exits.lobbySwitches, 1);
    EXPECT_TRUE(scene->IsBattleFailed());
    // More frames after the switch show that it is not repeated, although the failure was raised
    // twice.
    Frames(3);
    EXPECT_EQ(exits.lobbySwitches, 1);
    EXPECT_TRUE(services.sent.empty()) << "no result screen for a failed battle";
}

TEST_F(PvPEndTest, AFailureReportThatCannotGoOutLeavesForTheLobbyAtOnce)
{
    exits.refuseReport = true;
    scene->SendBattleNG();
    Frame();
    EXPECT_EQ(exits.reports, 1);
    EXPECT_EQ(exits.lobbySwitches, 1);
}

class WatcherEndTest : public BattleEndTest {
protected:
    WatcherEndTest() : BattleEndTest(true, true) {}
};

TEST_F(WatcherEndTest, AWatcherAnnouncesNothingReportsNothingAndLeavesWithoutTheFailureReport)
{
    Decide(1);
    EXPECT_EQ(EndPassesSent(), 0u);
    // Calling Decide() on a watcher sends no end pass, so the end is delivered by hand as the
    // other player's.
    scene->OnBattleEnd(Other, BattleEndPass{1, 1});
    Frames(10);
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    EXPECT_TRUE(services.sent.empty());

    // The watched battle's end has asked and left by then; the failure
    // adds its own way out, still without a report.
    const int switchesBefore = exits.lobbySwitches;
    scene->SendBattleNG();
    Frame();
    EXPECT_EQ(exits.reports, 0);
    EXPECT_EQ(exits.lobbySwitches, switchesBefore + 1);
}

} // namespace
} // namespace game::testing
