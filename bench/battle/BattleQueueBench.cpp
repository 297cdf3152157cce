#include "rules/board/BattlePlayer.h"
#include "battle/FightPassSender.h"
#include "battle/FightPassTable.h"
#include "battle/ManagerReplay.h"
#include "battle/NetBattleQueue.h"
#include "battle/NetBattleQueueHost.h"
#include "battle/ReplayFile.h"
#include "engine/core/Time.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

class SoloHost : public NetBattleQueueHost {
public:
    BattlePlayer player{1, 0, "me", 0};
    bool HasBattleScene() const override { return true; }
    bool IsWatcher() const override { return false; }
    bool IsSinglePlayer() const override { return true; }
    bool IsMultiPlayer() const override { return false; }
    int CurSyncTurnNumber() const override { return 9; }
    bool IsReadyForRecv() const override { return true; }
    std::uint32_t MyPlayerID() const override { return 1; }
    BattlePlayer* GetBattlePlayer(std::uint32_t id) const override
    {
        return id == 1 ? const_cast<BattlePlayer*>(&player) : nullptr;
    }
};

class NoSender : public FightPassSender {
public:
    bool IsConnected() const override { return true; }
    void Send(std::shared_ptr<FlashBaseRequest>) override {}
};

// Counts the passes the queue hands on; a move adds its unit id, so that
// its payload is read.
class CountingReceiver {
public:
    std::int64_t count = 0;

    FightPassTable Table()
    {
        FightPassTable table = {{FightPassType::Void, nullptr}};
        for (int type : {1, 2, 3, 17, 4, 16, 8, 11, 12, 14, 5, 13}) {
            table.push_back(
                {static_cast<FightPassType>(type), [this](FightPassType kind, std::uint32_t, FlashResponseBase& frame) {
                     count += kind == FightPassType::Move ? frame.ReadC_WORD() : 1;
                 }});
        }
        return table;
    }
};

// One own pass of a solo battle from send to release: stamp, loop back,
// serial check, record, three frames of the receive task.
void BM_SoloPassRoundTrip(benchmark::State& state)
{
    SoloHost host;
    NoSender sender;
    CountingReceiver receiver;
    NetBattleQueue queue(host, sender, receiver.Table());
    for (auto _ : state) {
        auto request = NetBattleQueue::MakeFightPassRequest(FightPassType::Move);
        request->WriteUInt16(1);
        request->WriteUInt8(2);
        request->WriteUInt16(0x0203);
        queue.AddSendQueue(std::move(request));
        while (queue.isSending()) {
            engine::Time::BeginFrame(1.0 / 60.0);
            queue.Update();
        }
        if (ManagerReplay::Instance().ReplayLog.size() > 4096)
            ManagerReplay::Instance().ReplayLog.clear();
    }
    // What the recording of one pass keeps for the battle's replay.
    const auto& log = ManagerReplay::Instance().ReplayLog;
    std::size_t recorded = 0;
    for (const auto& frame : log)
        recorded += frame.capacity() + sizeof(frame);
    if (!log.empty())
        state.counters["recorded_bytes_per_pass"] = static_cast<double>(recorded) / static_cast<double>(log.size());
    ManagerReplay::Instance().ClearReplayData();
    benchmark::DoNotOptimize(receiver.count);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoloPassRoundTrip);

// Writing and reading the replay file of a long battle of 2,000 passes.
void BM_ReplayFileRoundTrip(benchmark::State& state)
{
    ReplayBattleSetup setup;
    setup.FightType = 8;
    setup.StageID = 101;
    setup.RandSeed = 42;
    ReplayPlayer player;
    player.PlayerID = 1;
    player.PlayerName = "player";
    player.TeamID = 1;
    player.HeroID = {601, 602};
    setup.PlayerList = {player};
    std::vector<std::vector<std::uint8_t>> frames(2000, std::vector<std::uint8_t>(24, 0x5A));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = ReplayFile::Write(setup, frames);
        ReplayFile read;
        std::string error;
        benchmark::DoNotOptimize(ReplayFile::Read(file, read, error));
        bytes += file.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ReplayFileRoundTrip);

} // namespace
} // namespace game

namespace game {
namespace {

class WatcherHost : public SoloHost {
public:
    bool IsWatcher() const override { return true; }
};

// Playing back the frames of a battle of 2,000 passes in replay mode, each
// frame of the main loop long enough for the pause after a pass: what bounds
// how fast a replay can be checked headless.
void BM_ReplayPlayback(benchmark::State& state)
{
    WatcherHost host;
    NoSender sender;
    CountingReceiver receiver;
    std::vector<std::vector<std::uint8_t>> frames;
    for (int pass = 0; pass < 2000; ++pass)
        frames.push_back({7, 0, 1, 0, 0, 0, 1, 0, 9, 0, 4, 0, 1, 0, 2, 3});
    NetBattleQueue::SetActionSpace(0.0f);
    for (auto _ : state) {
        NetBattleQueue queue(host, sender, receiver.Table());
        ManagerReplay::Instance().ReplayMode = true;
        ManagerReplay::Instance().ReplayLog = frames;
        queue.ProcessBattleLog(false);
        while (queue.isRunning()) {
            engine::Time::BeginFrame(0.02);
            queue.Update();
        }
    }
    ManagerReplay::Instance().ClearReplayData();
    NetBattleQueue::SetActionSpace(NetBattleQueue::DefaultActionSpace);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(BM_ReplayPlayback)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
