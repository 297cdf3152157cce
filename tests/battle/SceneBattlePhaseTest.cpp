// The phase machine of a solo battle run frame by frame on a stepped clock:
// the order of the phases, the hero phase's timers and the end.

#include "SceneFixture.h"

#include <vector>

namespace game::testing {
namespace {

// Starts a battle with one player on team 1 and advances it by fixed frames, so timing does not
// depend on the machine. Tests drive it through RunUntil, and the phases seen on the way collect
// in states.
class PhaseTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t Me = 1;
    // At this step a hero phase of 60 seconds takes about 1800 frames, well inside RunUntil's
    // default limit of 20000.
    static constexpr double FrameSeconds = 1.0 / 30.0;

    PhaseTest()
    {
        engine::Time::Reset();
        BattleTime::Reset();
        ManagerReplay::Instance().ClearReplayData();
        match.AddPlayer(Me, 1);
        stage.turn = 20;
        stage.time = 60;
        // The stage is handed over by address and must live as long as the battle. One test relies
        // on this by changing stage.turn after the battle has started.
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
        SceneBattle::Options options;
        options.randSeed = 99;
        scene = std::make_unique<SceneBattle>(sender, nullptr, options);
        scene->StartBattle();
    }
    ~PhaseTest() override
    {
        // The scene goes first, while the global battle it was started in still exists.
        scene.reset();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
    }

    // The clock moves before the scene steps, so the scene sees the new time. The phase is sampled
    // once per frame: one that is entered and left within a single step never reaches states, and
    // a phase lasting many frames is entered once.
    void Frame()
    {
        engine::Time::BeginFrame(FrameSeconds);
        scene->Frame();
        if (states.empty() || states.back() != scene->CurState())
            states.push_back(scene->CurState());
    }

    // The condition is tested after a frame, so at least one frame runs even if it already holds.
    // Running into the limit returns false instead of hanging the test.
    template <class Condition>
    bool RunUntil(Condition condition, int limit = 20000)
    {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (condition())
                return true;
        }
        return false;
    }

    bool InOwnHeroPhase() const
    {
        return scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().CurTeamID() == 1;
    }

    // Milliseconds from now to the running deadline.
    std::int32_t DeadlineMs() const
    {
        // The signed result makes a deadline that has already passed read as negative rather than
        // as a huge wait.
        return static_cast<std::int32_t>(scene->Timer().Deadline() - engine::Time::TickCount());
    }

    // The phase does not end inside the send but in a following frame, hence the wait. A failed
    // ASSERT here returns from this helper only; the calling test goes on.
    void EndOwnTurn()
    {
        scene->SendPlayerSyncTurn(false);
        ASSERT_TRUE(RunUntil([&] { return !InOwnHeroPhase(); }));
    }

    FakeMatch match;
    StageGameData stage;
    TestSender sender;
    testing_support::LogCapture log;
    std::unique_ptr<SceneBattle> scene;
    std::vector<PhaseState> states;
};

// The recording runs from the first frame to the second Start, which is one whole team turn. By
// then the current team has already changed to 2.
TEST_F(PhaseTest, ATeamTurnPassesThroughThePhasesInOrder)
{
    ASSERT_TRUE(RunUntil([&] { return InOwnHeroPhase(); }));
    EndOwnTurn();
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() == PhaseState::Start; }));
    const std::vector<PhaseState> expected = {
        PhaseState::Start,          PhaseState::Reset,          PhaseState::Minion,     PhaseState::TowerBefore,
        PhaseState::HeroBeforeSync, PhaseState::HeroBeforeTurn, PhaseState::HeroReborn, PhaseState::Hero,
        // The end-turn sync is in before HeroAfterTurn's step, which then
        // runs HeroAfterSync's at once and leaves for TowerAfter: in a team of
        // one player both pass within one step.
        PhaseState::TowerAfter,     PhaseState::BeforeEnd,      PhaseState::End,        PhaseState::Start,
    };
    EXPECT_EQ(states, expected);
    EXPECT_EQ(BattleGlobal::Instance().CurTeamID(), 2) << "the next team's turn";
}

// Three own turns are compared: the first gets 60 seconds, the second 10 because the board was not
// touched in the first, the third 60 again after OnBoardTouched. Ending the turn by a sync does
// not count as touching the board.
TEST_F(PhaseTest, TheHeroPhaseGetsTheStageTimeAndARopeBurnedPlayerTenSeconds)
{
    ASSERT_TRUE(RunUntil([&] { return InOwnHeroPhase(); }));
    EXPECT_EQ(scene->Timer().Deadline() & 1u, 1u);
    // The deadline lies 998 ms beyond the full seconds, so the remaining time still reads 60. The
    // 100 ms of tolerance cover about three frames of 33 ms.
    EXPECT_LE(DeadlineMs(), 60'998);
    EXPECT_GT(DeadlineMs(), 60'998 - 100);
    EXPECT_EQ(scene->GetTurnRemainSeconds(), 60);
    EndOwnTurn();

    // The player did not touch the board in that turn.
    ASSERT_TRUE(RunUntil([&] { return InOwnHeroPhase(); }));
    EXPECT_LE(DeadlineMs(), 10'998);
    EXPECT_GT(DeadlineMs(), 10'998 - 100);
    scene->OnBoardTouched();
    EndOwnTurn();

    ASSERT_TRUE(RunUntil([&] { return InOwnHeroPhase(); }));
    EXPECT_EQ(scene->GetTurnRemainSeconds(), 60);
}

// The test never sends a turn sync itself, so a sync turn that reaches the expected number can
// only come from the scene acting at the deadline.
TEST_F(PhaseTest, TheHeroPhaseEndsAtItsDeadlineWithTheTurnSyncSentForThePlayer)
{
    ASSERT_TRUE(RunUntil([&] { return InOwnHeroPhase(); }));
    const double start = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return !InOwnHeroPhase(); }));
    const double waited = engine::Time::RealtimeSinceStartup() - start;
    EXPECT_GT(waited, 59.0);
    EXPECT_LT(waited, 61.0);
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() == PhaseState::TowerAfter; }));
    EXPECT_GE(BattleGlobal::Instance().MyPlayer()->syncTurn(), BattleGlobal::SyncTurnNumber(1, 12));
}

TEST_F(PhaseTest, TheBattleEndsWhenTheStageScriptDecidesIt)
{
    // A stage of two sub-turns: the script decides without a winner.
    stage.turn = 2;
    ASSERT_TRUE(RunUntil([&] {
        // The condition also plays the turn: it sends the sync in the own hero phase.
        // IsMyPlayerSync keeps it from sending again on each frame until the phase is left.
        if (InOwnHeroPhase() && !BattleGlobal::Instance().IsMyPlayerSync())
            scene->SendPlayerSyncTurn(false);
        return scene->IsBattleOver();
    }));
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    // A result of -1 names no winning team.
    EXPECT_EQ(scene->CurBattleResult(), -1);
    EXPECT_EQ(scene->MyWinType(), SceneBattle::WIN_TYPE_LOSE) << "an undecided result reads as a loss";
    EXPECT_FALSE(ManagerReplay::Instance().ReplayData.empty()) << "the replay file is written at the end";
}

} // namespace
} // namespace game::testing
