// The end of a replay and of a watched battle on the battle scene, frame by
// frame on a stepped clock: the clock back to normal speed, the replay bar's
// action list, the watched battle kept as the replay data, and the question
// that leads back to the lobby.

#include "SceneFixture.h"
#include "battle/BattleEndPass.h"
#include "battle/BattleReplayScreen.h"
#include "battle/ReplayFile.h"
#include "battle/ReplaySpeedControl.h"
#include "core/QxCoroutine.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneServices.h"

#include <memory>
#include <vector>

namespace game::testing {
namespace {

// The received frames of the queue's tests.
class PassFrames : public QueueTest {
public:
    using QueueTest::Received;
};

class FakeReplayBar : public BattleReplayScreen {
public:
    void ListSwitch(bool show) override { switches.push_back(show); }
    std::vector<bool> switches;
};

// Answers every yes/no box with a chosen answer one frame after it opens.
class AnsweringGlobal final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override
    {
        if (request->msgType == MsgboxType::YesNo)
            ++questions;
        request->Answer(request->msgType == MsgboxType::YesNo ? answer : MsgboxAck::Close);
    }

    MsgboxAck answer = MsgboxAck::No;
    int questions = 0;
};

class ReplayEndTest : public SceneTest {
protected:
    explicit ReplayEndTest(bool viewMode = false) : SceneTest(true, viewMode)
    {
        SceneServices::InstallGlobal(global);
        scene->SetReplayScreen(&bar);
    }
    ~ReplayEndTest() override
    {
        SceneServices::InstallGlobal(nullptr);
        engine::Time::SetTimeScale(1.0f);
        NetBattleQueue::SetActionSpace(NetBattleQueue::DefaultActionSpace);
    }

    // The other player's end pass, as the server relays it.
    std::vector<std::uint8_t> EndPass(std::uint16_t serial) const
    {
        return PassFrames::Received(Other, serial, static_cast<std::uint16_t>(BattleGlobal::Instance().CurSyncTurnNumber()),
                                   FightPassType::BattleEnd, {2, 2});
    }

    template <class Condition>
    bool RunUntil(Condition condition, int limit = 3000)
    {
        for (int frame = 0; frame < limit; ++frame) {
            engine::Time::BeginFrame(1.0 / 30.0);
            scene->Frame();
            if (condition())
                return true;
        }
        return false;
    }

    void Frames(int count)
    {
        RunUntil([] { return false; }, count);
    }

    // A replay of nothing but the other player's end pass, played until a
    // few frames after its phase loop ran out.
    void PlayReplayToEnd()
    {
        scene->StartBattle();
        ManagerReplay& replay = ManagerReplay::Instance();
        replay.ReplayMode = true;
        replay.ReplayLog = {EndPass(1)};
        scene->Queue().ProcessBattleLog(false);
        ASSERT_TRUE(RunUntil([this] { return scene->IsBattleOver(); })) << "the recorded end pass ends the replay";
        Frames(5);
    }

    std::shared_ptr<AnsweringGlobal> global = std::make_shared<AnsweringGlobal>();
    FakeReplayBar bar;
};

TEST_F(ReplayEndTest, AReplayPlayedToItsEndRestoresNormalSpeedShowsTheListAndAsksOnce)
{
    ReplaySpeedControl::Apply(ReplaySpeed::Slow);
    ASSERT_EQ(engine::Time::TimeScale(), 0.5f);
    PlayReplayToEnd();
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(bar.switches, std::vector<bool>{true});
    EXPECT_EQ(global->questions, 1);
    EXPECT_EQ(exits.lobbySwitches, 1) << "no: back to the lobby";
    EXPECT_EQ(exits.reports, 0) << "a watcher reports nothing";
    EXPECT_TRUE(sender.sent.empty()) << "a replay sends nothing";
}

class ViewEndTest : public ReplayEndTest {
protected:
    ViewEndTest() : ReplayEndTest(true) {}
};

TEST_F(ViewEndTest, AWatchedBattlesEndWritesItsReplayOnceAndEmptiesTheLog)
{
    scene->StartBattle();
    ManagerReplay& replay = ManagerReplay::Instance();
    // What the watcher recorded before its battle scene started is kept.
    replay.ReplayLog = {PassFrames::Received(Other, 1, 0, FightPassType::AIThink)};
    scene->Queue().ProcessBattleLog(true);
    const std::vector<std::uint8_t> end = EndPass(1);
    scene->Queue().AddRecvQueue(end);

    ASSERT_TRUE(RunUntil([this] { return scene->IsBattleOver(); }));
    Frames(5);
    EXPECT_TRUE(replay.ReplayLog.empty()) << "the log is spent on the replay data";
    ASSERT_FALSE(replay.ReplayData.empty());
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::Read(replay.ReplayData, file, error)) << error;
    ASSERT_EQ(file.Frames.size(), 2u) << "the early pass and the end pass";
    EXPECT_EQ(file.Frames.back(), end);
    EXPECT_FALSE(replay.ReplayMode) << "watching is no replay";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(bar.switches.empty()) << "a watched battle has no replay bar";
    EXPECT_EQ(global->questions, 1);
    EXPECT_EQ(exits.lobbySwitches, 1);

    const std::vector<std::uint8_t> written = replay.ReplayData;
    Frames(30);
    EXPECT_EQ(replay.ReplayData, written) << "written once";
    EXPECT_EQ(global->questions, 1);
}

TEST_F(ReplayEndTest, AReplayWithoutAWayOutAsksNothing)
{
    // As the headless tools play replays: no exits to leave by.
    scene.reset();
    SceneBattle::Options options;
    options.randSeed = 4321;
    scene = std::make_unique<SceneBattle>(sender, nullptr, options);
    scene->SetReplayScreen(&bar);
    PlayReplayToEnd();
    EXPECT_EQ(bar.switches, std::vector<bool>{true});
    EXPECT_EQ(global->questions, 0);
}

} // namespace
} // namespace game::testing
