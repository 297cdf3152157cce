// A sync that comes after the turn it was sent in: the client records it,
// but only a sync of the turn it is in starts or ends the computer's hero
// phase. Two players of team 1 fight the computer's team 2; the partner lost
// before the first turn, so no one waits for its syncs and they come in
// whatever phase the local client is in.

#include "SceneFixture.h"

#include "battle/SwitchPass.h"

namespace game::testing {
namespace {

class LateSyncTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t Me = 1;
    static constexpr std::uint32_t Partner = 2;
    static constexpr double FrameSeconds = 1.0 / 30.0;

    LateSyncTest()
    {
        engine::Time::Reset();
        BattleTime::Reset();
        ManagerReplay::Instance().ClearReplayData();
        match.AddPlayer(Me, 1);
        match.AddPlayer(Partner, 1);
        match.multiPlayer = true;
        stage.turn = 20;
        stage.time = 60;
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
        BattleGlobal::Instance().GetBattlePlayer(Partner, 0)->SetLose();
        SceneBattle::Options options;
        options.randSeed = 77;
        scene = std::make_unique<SceneBattle>(sender, nullptr, options);
        scene->StartBattle();
    }
    ~LateSyncTest() override
    {
        scene.reset();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
    }

    // One frame: the server echoes the own passes, and the local player ends
    // its hero phase at once.
    void Frame()
    {
        engine::Time::BeginFrame(FrameSeconds);
        for (; relayed_ < sender.sent.size(); ++relayed_) {
            const std::vector<std::uint8_t>& request = sender.sent[relayed_];
            if (request.size() > 1 && request[0] == 13 && request[1] == 0)
                scene->Queue().AddRecvQueue(TestSender::Relayed(request, Me));
        }
        scene->Frame();
        const BattleGlobal& global = BattleGlobal::Instance();
        if (scene->CurState() == PhaseState::Hero && global.CurTeamID() == 1 && !global.IsMyPlayerSync())
            scene->SendPlayerSyncTurn(false);
    }

    template <class Condition>
    bool RunUntil(Condition condition, int limit = 5000)
    {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (condition())
                return true;
        }
        return false;
    }

    bool InComputersHeroPhase() const
    {
        return scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().CurTeamID() == 2;
    }

    FakeMatch match;
    StageGameData stage;
    TestSender sender;
    testing_support::LogCapture log;
    std::unique_ptr<SceneBattle> scene;

private:
    std::size_t relayed_ = 0;
};

TEST_F(LateSyncTest, ALateSyncIsRecordedButEndsNoComputerHeroPhase)
{
    ASSERT_TRUE(RunUntil([&] { return InComputersHeroPhase(); }));
    const int turn = BattleGlobal::Instance().CurSyncTurnNumber();
    BattlePlayer& partner = *BattleGlobal::Instance().GetBattlePlayer(Partner, 0);

    // The partner's short sync of the last hero phase of team 1.
    const int late = BattleGlobal::SyncTurnNumber(BattleGlobal::Instance().CurSubTurnNumber() - 1,
                                                  static_cast<int>(PhaseState::HeroAfterTurn));
    ASSERT_LT(late, turn);
    scene->OnSwitch(Partner, SwitchPass::Short(late));
    EXPECT_EQ(partner.syncTurn(), late) << "the sync is recorded";
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        ASSERT_TRUE(InComputersHeroPhase()) << "frame " << frame << ": the computer's hero phase ended";
    }

    // A sync of this very turn ends it, as every client applies it here.
    scene->OnSwitch(Partner, SwitchPass::Short(turn));
    EXPECT_TRUE(RunUntil([&] { return !InComputersHeroPhase(); }, 10));
}

} // namespace
} // namespace game::testing
