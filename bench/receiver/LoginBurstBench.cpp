// The player data of a login: the sample player's messages applied through
// the apply-functions with their values already decoded, and the same
// messages routed from their bytes through NetReceiverGlobal's table and
// handlers. Goal: the routed burst within 1.1x of the direct one.
#include "devserver/DevLoginBurst.h"
#include "engine/core/Engine.h"
#include "engine/system/Log.h"
#include "net/FlashResponseBase.h"
#include "receiver/NetReceiverGlobal.h"
#include "player/commerce/PayStoreApply.h"
#include "player/profile/FunctionStateApply.h"
#include "player/profile/ProfileApply.h"
#include "player/profile/StageApply.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads the whole sample file and turns it into one byte vector per message. When FromSample gives
// no value the result is an empty list, which the caller has to check for; the error text is not
// passed on.
std::vector<std::vector<std::uint8_t>> SampleBurst()
{
    std::ifstream in(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    return devserver::DevLoginBurst::FromSample(nlohmann::json::parse(text.str()), error).value_or(
        std::vector<std::vector<std::uint8_t>>{});
}

// Sets just the listed bits, so Bits({2, 3}) has bits 2 and 3 set and Bits({}) sets none.
game::ServerBitArray Bits(std::initializer_list<int> bits)
{
    game::ServerBitArray array;
    for (int bit : bits) array.SetBit(bit, true);
    return array;
}

// The sample's values, decoded.
void ApplySample(const game::PlayerApply::StageProgress& stages)
{
    using namespace game::PlayerApply;
    // These values are written out by hand, so the two benchmarks compare like with like only
    // while they match the sample file. The tutorials below have the same bits as the unlocks
    // except 29.
    FunctionStateUnlocks(Bits({8, 9, 14, 15, 20, 21, 25, 26, 29, 32, 35, 36, 166, 167, 168}));
    FunctionStateTutorials(Bits({8, 9, 14, 15, 20, 21, 25, 26, 32, 35, 36, 166, 167, 168}));
    FunctionStateScreenTutorials(Bits({1, 2, 4, 9}));
    FunctionStateVip(1);
    FunctionStateEnd();
    MatchModuleFree(14, 31, 120);
    MatchModuleRank(9, 22, 85, 0);
    MatchModuleSeason(45, 1210, 52, 60, 1209600.0f);
    MatchModulePvpMoney(300, 1500);
    MatchModulePvpEnergy(2, 10);
    // The stage progress comes in ready-made, while the Bits arrays in this function are built
    // again on each call and so count in the measured time.
    StageModuleAll(stages);
    PayStoreBalances(330, 120, false);
    PayStoreOnSale(Bits({11, 12, 13}));
    PayStoreEnd();
    OwnPlayer(0, 10001, 1767225600, "Ayla", "7700000000010001");
    PlayerStateMoney(12500);
    PlayerStateEnergy(24, 30, 360, 2160.0f);
    PlayerStateCrafting(150);
    PlayerStateUpgradeStone(40);
    PlayerStateShow(20, 63);
    PlayerStateLevel(12, 5400, 5000, 6200);
    PlayerStateRenameCount(0);
    PlayerStateBuyEnergyCount(1);
    // The function state, pay store and player state groups each close with their own End call,
    // after the group's values.
    PlayerStateEnd();
}

void LoginBurstThroughApplyFunctions(benchmark::State& state)
{
    // Both benchmarks turn the log echo off before the engine is created, so they run under the
    // same log setting.
    engine::Log::SetEcho(false);
    engine::Engine engine;
    game::PlayerApply::StageProgress stages;
    stages.stageOpen = Bits({2, 3});
    stages.stageStar = {Bits({2, 3}), Bits({2}), Bits({})};
    stages.stageSpecial = Bits({2});
    stages.groupOpen = Bits({1, 6});
    // Bit 1 is set in the first array only, bit 6 in all three.
    stages.groupStar = {Bits({1, 6}), Bits({6}), Bits({6})};
    stages.groupSpecial = Bits({6});
    stages.maxDaily = 5;
    stages.dailyCompleted = 1;
    for (auto _ : state) ApplySample(stages);
}
BENCHMARK(LoginBurstThroughApplyFunctions);

void LoginBurstFromBytesThroughTheReceiver(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    engine::Engine engine;
    // The file is read and the messages are encoded once, outside the timed loop.
    const auto burst = SampleBurst();
    // SkipWithError does not leave the function, so the return is needed to keep the loop from
    // running.
    if (burst.empty()) {
        state.SkipWithError("the sample player cannot be read");
        return;
    }
    auto receiver = game::NetReceiverGlobal::Create();
    // One iteration is the whole burst, as one ApplySample call is above, so the two times can be
    // divided directly.
    for (auto _ : state) {
        for (const auto& bytes : burst) {
            // The message is made anew from the same bytes in every round, so its construction is
            // measured too.
            game::FlashResponseBase message(bytes);
            receiver->OnSvrNetEvent(message.prt(), message);
        }
    }
}
BENCHMARK(LoginBurstFromBytesThroughTheReceiver);

} // namespace
