/*
 * Plays passes through a battle queue, then lets a second queue feed itself from the replay log,
 * and compares what the receivers of the two were handed. The log in ManagerReplay is what links
 * the steps: it is filled by a live battle or by hand, and Replay() consumes it. The other tests
 * measure in game time how far apart the replayed passes are, at the normal pause and at each
 * replay speed.
 */
#include "QueueFixture.h"

#include "battle/ReplayBattleSetup.h"
#include "battle/ReplaySpeedControl.h"

namespace game::testing {
namespace {

class ReplayPlaybackTest : public QueueTest {
protected:
    // A short solo battle through the queue: what its replay log holds.
    void PlayLive()
    {
        host.syncTurn = 9;
        queue.AddSendQueue(Pass(FightPassType::HeroSet, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        Frames(4);
        queue.AddServerQueue(Pass(FightPassType::AIThink));
        Frames(4);
        host.syncTurn = 10;
        queue.AddSendQueue(Pass(FightPassType::Switch, {10, 0, 5, 0, 0x34, 0x12, 0, 0, 0, 0}));
        Frames(4);
        queue.AddSendQueue(Pass(FightPassType::Move, {1, 0, 1, 2, 3}));
        Frames(4);
        queue.AddSendQueue(Pass(FightPassType::BattleEnd, {1, 1}));
        Frames(4);
    }

    // Plays what the replay log holds in a fresh queue as a watcher would.
    std::vector<AppliedPass> Replay()
    {
        TestReceiver replayed;
        // Playback gets a receiver of its own, so the passes the fixture's receiver collected live
        // stay untouched for the comparison. It is declared before the queue and so outlives it.
        NetBattleQueue playback(host, sender, replayed.Table());
        // Replay mode has to be on before ProcessBattleLog(false); outside it the log is emptied
        // and the queue does not run.
        ManagerReplay::Instance().ReplayMode = true;
        playback.ProcessBattleLog(false);
        // The cap of 2000 frames, about 33 s at 1/60 s, ends the loop for a queue that never
        // stops; the callers then notice missing passes by their count.
        for (int frame = 0; frame < 2000 && playback.isRunning(); ++frame) {
            engine::Time::BeginFrame(1.0 / 60.0);
            playback.Update();
        }
        return replayed.applied;
    }
};

TEST_F(ReplayPlaybackTest, ReplayAppliesWhatTheLiveBattleAppliedInItsOrder)
{
    PlayLive();
    // PlayLive queues four own passes and one server pass. Fewer than five here means one was held
    // back, and the comparison below would prove little.
    ASSERT_EQ(receiver.applied.size(), 5u);
    ReplayBattleSetup setup;
    setup.StageID = 3;
    ASSERT_TRUE(NetBattleQueue::SaveReplayLog(setup));
    // Emptying the log makes sure that the playback lives on what LoadReplayLog brings back, not
    // on what was still in memory.
    ManagerReplay::Instance().ReplayLog.clear();
    ReplayBattleSetup loaded;
    ASSERT_TRUE(NetBattleQueue::LoadReplayLog(loaded));

    const std::vector<AppliedPass> replayed = Replay();
    ASSERT_EQ(replayed.size(), receiver.applied.size());
    for (std::size_t index = 0; index < replayed.size(); ++index) {
        EXPECT_EQ(replayed[index].handler, receiver.applied[index].handler) << index;
        EXPECT_EQ(replayed[index].playerID, receiver.applied[index].playerID) << index;
        EXPECT_EQ(replayed[index].payload, receiver.applied[index].payload) << index;
    }
    EXPECT_TRUE(ManagerReplay::Instance().ReplayLog.empty()) << "played, not recorded again";
}

TEST_F(ReplayPlaybackTest, TwentyReplayedPassesTakeAtLeastTwentyPausesOfGameTime)
{
    for (std::uint16_t serial = 1; serial <= 20; ++serial)
        ManagerReplay::Instance().ReplayLog.push_back(Received(other, serial, 9, FightPassType::Move));
    const double start = engine::Time::GameTime();
    const std::vector<AppliedPass> replayed = Replay();
    ASSERT_EQ(replayed.size(), 20u);
    // Twenty passes have only 19 gaps, or 5.7 s, between them. The 6 s asked for therefore include
    // one more pause before the first pass or after the last.
    EXPECT_GE(engine::Time::GameTime() - start, 20 * 0.3);
    for (std::size_t index = 1; index < replayed.size(); ++index)
        EXPECT_GE(replayed[index].gameTime - replayed[index - 1].gameTime, 0.3 - 1e-6) << index;
}

TEST_F(ReplayPlaybackTest, ReplaySpeedsPaceThePassesAsTheSpeedControlShows)
{
    struct Case {
        ReplaySpeed speed;
        float pause;
        float timeScale;
    };
    const Case cases[] = {
        {ReplaySpeed::Normal, 0.3f, 1.0f},
        {ReplaySpeed::Double, 0.05f, 1.0f},
        {ReplaySpeed::Slow, 2.0f, 0.5f},
    };
    for (const Case& c : cases) {
        ReplaySpeedControl::Apply(c.speed);
        EXPECT_EQ(NetBattleQueue::ActionSpace(), c.pause);
        EXPECT_EQ(engine::Time::TimeScale(), c.timeScale);

        ManagerReplay::Instance().ReplayLog = {Received(other, 1, 9, FightPassType::Move),
                                               Received(other, 2, 9, FightPassType::Move)};
        const std::vector<AppliedPass> replayed = Replay();
        ASSERT_EQ(replayed.size(), 2u);
        const double gap = replayed[1].gameTime - replayed[0].gameTime;
        // The pause, plus the frames the queue spends on the next pass.
        EXPECT_GE(gap, c.pause - 1e-6);
        // Five frames of 1/60 s are allowed on top, so at Double the gap must lie between 0.05 s
        // and about 0.133 s.
        EXPECT_LE(gap, c.pause + 5.0 / 60.0);
    }
    EXPECT_EQ(ReplaySpeedControl::Next(ReplaySpeed::Normal), ReplaySpeed::Double);
    EXPECT_EQ(ReplaySpeedControl::Next(ReplaySpeed::Double), ReplaySpeed::Slow);
    EXPECT_EQ(ReplaySpeedControl::Next(ReplaySpeed::Slow), ReplaySpeed::Normal);
    // The loop ends on Slow, which leaves the global time scale at 0.5, so it is put back here.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ReplayPlaybackTest, WatchedBattleKeepsWhatItRecordedBeforeItsSceneStarted)
{
    ManagerReplay::Instance().ReplayLog = {Received(other, 1, 9, FightPassType::Move)};
    // With true the recorded pass stays in the log, with false the log is emptied.
    queue.ProcessBattleLog(true);
    EXPECT_EQ(ManagerReplay::Instance().ReplayLog.size(), 1u);
    queue.ProcessBattleLog(false);
    EXPECT_TRUE(ManagerReplay::Instance().ReplayLog.empty());
    EXPECT_FALSE(queue.isRunning()) << "outside replay mode nothing is fed back";
}

} // namespace
} // namespace game::testing
