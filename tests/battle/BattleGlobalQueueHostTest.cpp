/*
 * Runs the network battle queue on a host that takes players, serials and the turn from the
 * battle-wide state. The fixture enters a battle with players 11 and 22, advances it to the first
 * sub-turn and puts the scene in the Hero phase. Own passes then go through the sender and the
 * replay log, while received ones reach the test receiver once the battle gets to their phase.
 */
#include "QueueFixture.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/FakeBattleScene.h"
#include "battle/BattleGlobalQueueHost.h"
#include "design/StageDataPacket.h"

namespace game::testing {
namespace {

// A solo battle's scene as far as the queue asks it; the players, the serials
// and the turn come from the battle-wide state.
class SoloScene : public BattleGlobalQueueHost {
public:
    using BattleGlobalQueueHost::BattleGlobalQueueHost;
    bool HasBattleScene() const override { return true; }
    bool IsWatcher() const override { return false; }
    bool IsSinglePlayer() const override { return true; }
    bool IsMultiPlayer() const override { return false; }
    bool IsReadyForRecv() const override { return true; }
};

class BattleGlobalQueueHostTest : public ::testing::Test {
protected:
    BattleGlobalQueueHostTest()
    {
        // The clock and the replay log outlive a single test, so both start clean here; the
        // destructor clears the log again for whatever test runs next.
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
        match.AddPlayer(11, 1);
        match.AddPlayer(22, 2);
        stage.turn = 20;
        // Index 0 makes player 11 the local one, which is why own passes carry that id.
        global.EnterBattle(match.players, 0, &stage);
        global.OnEventNextTurn();
        global.OnEventNextTurn();
        scene.phase = PhaseState::Hero;
    }
    ~BattleGlobalQueueHostTest() override { ManagerReplay::Instance().ClearReplayData(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the queue updates, so each update sees a new frame of a
            // sixtieth of a second.
            engine::Time::BeginFrame(1.0 / 60.0);
            queue.Update();
        }
    }

    // Declaration order matters: host is built on global, and queue on host, sender and receiver,
    // so each must come after what it uses. Destruction runs the other way round.
    FakeBattleScene scene;
    FakeMatch match;
    StageGameData stage;
    BattleGlobal global;
    SoloScene host{global};
    TestSender sender;
    TestReceiver receiver;
    NetBattleQueue queue{host, sender, receiver.Table()};
};

TEST_F(BattleGlobalQueueHostTest, OwnPassesCarryTheBattlesSyncTurnAndMoveTheLocalPlayersSerial)
{
    queue.AddSendQueue(NetBattleQueue::MakeFightPassRequest(FightPassType::Move));
    // The pass is logged as soon as it is queued, before any frame runs.
    const auto& frame = ManagerReplay::Instance().ReplayLog.at(0);
    EXPECT_EQ(frame[2], 11) << "the local player's id";
    EXPECT_EQ(frame[8], 10) << "sub-turn 1, the Hero phase";
    EXPECT_EQ(global.GetBattlePlayer(11, 0)->syncSerial(), 2);
    Frames(3);
    EXPECT_FALSE(queue.isSending());
}

TEST_F(BattleGlobalQueueHostTest, PassOfALaterPhaseWaitsForThatPhaseOfTheBattle)
{
    // Byte 2 is the sender, 22. Byte 8 is the sync turn, 11, one past the 10 of the current Hero
    // phase, so the pass has to wait.
    std::vector<std::uint8_t> later = {7, 0, 22, 0, 0, 0, 1, 0, 11, 0, 4, 0};
    queue.AddRecvQueue(later);
    // The sender's serial moves on receipt, although the pass itself is not applied until the
    // phase changes.
    EXPECT_EQ(global.GetBattlePlayer(22, 0)->syncSerial(), 2);
    Frames(10);
    EXPECT_TRUE(receiver.applied.empty());
    scene.phase = PhaseState::HeroAfterSync;
    Frames(3);
    EXPECT_EQ(receiver.Handlers(), std::vector<std::string>{"Move"});
}

} // namespace
} // namespace game::testing
