// Voice chat per packet: coding and decoding a slice with each codec (goal:
// under 1 ms of CPU, a fortieth of the packet's sound), the player taking a
// packet (goal: under 0.2 ms), and the allocations a packet costs once the
// pools are warm (goal: 0; counted by the operator new of this program).
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "voice/VoiceChatPlayer.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatSettings.h"
#include "voice/VoiceChatUtils.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

std::vector<float> ToneSlice(int frequency, int size)
{
    std::vector<float> slice(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < slice.size(); ++i)
        slice[i] = float(0.8 * std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / frequency));
    return slice;
}

void CompressDecompress(benchmark::State& state)
{
    engine::Engine engine;
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<game::VoiceChatSettings>();
    settings->SetPreset(static_cast<game::VoiceChatPreset>(state.range(0)));
    const std::vector<float> slice = ToneSlice(settings->Frequency(), settings->SampleSize());
    game::VoiceChatSpeexDecoder decoder;
    auto round = [&] {
        game::VoiceChatPacket packet = game::VoiceChatUtils::Compress(slice);
        std::vector<float> samples;
        benchmark::DoNotOptimize(game::VoiceChatUtils::Decompress(decoder, packet, samples));
        game::VoiceChatFloatPool::Instance().Return(std::move(samples));
        game::VoiceChatBytePool::Instance().Return(std::move(packet.Data));
    };
    for (int i = 0; i < 20; ++i)
        round();
    const std::uint64_t before = bench_support::Allocations();
    std::uint64_t packets = 0;
    for (auto _ : state) {
        round();
        ++packets;
    }
    state.counters["allocs_per_packet"] = double(bench_support::Allocations() - before) / double(std::max<std::uint64_t>(packets, 1));
}
BENCHMARK(CompressDecompress)
    ->ArgName("preset")
    ->Arg(int(game::VoiceChatPreset::Alaw_16k))
    ->Arg(int(game::VoiceChatPreset::Alaw_Zlib_16k))
    ->Arg(int(game::VoiceChatPreset::Speex_16K))
    ->Arg(int(game::VoiceChatPreset::Opus))
    ->Unit(benchmark::kMicrosecond);

// The player's share of a packet: buffered, the lowest decoded and written
// into the clip, in steady state (every packet releases one).
void PlayerPerPacket(benchmark::State& state)
{
    engine::Engine engine;
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<game::VoiceChatSettings>();
    settings->SetPreset(static_cast<game::VoiceChatPreset>(state.range(0)));
    engine::GameObject* object = engine::GameObject::Create("VoiceChat_Player");
    object->AddComponent<engine::AudioSource>();
    auto* player = object->AddComponent<game::VoiceChatPlayer>();
    engine.Frame(0.01);
    game::VoiceChatPacket packet = game::VoiceChatUtils::Compress(ToneSlice(settings->Frequency(), settings->SampleSize()));
    std::uint64_t id = 0;
    for (int i = 0; i < 40; ++i) {
        packet.PacketId = ++id;
        player->OnPlayerNewSample(packet);
    }
    const std::uint64_t before = bench_support::Allocations();
    std::uint64_t packets = 0;
    for (auto _ : state) {
        packet.PacketId = ++id;
        player->OnPlayerNewSample(packet);
        ++packets;
    }
    state.counters["allocs_per_packet"] = double(bench_support::Allocations() - before) / double(std::max<std::uint64_t>(packets, 1));
    engine::AudioSystem::Get().StopAllEffects();
}
BENCHMARK(PlayerPerPacket)
    ->ArgName("preset")
    ->Arg(int(game::VoiceChatPreset::Speex_16K))
    ->Arg(int(game::VoiceChatPreset::Opus))
    ->Unit(benchmark::kMicrosecond);

} // namespace
