// The skill effect player: a playback over a full row of targets once the
// pools are warm (goal: no new instance, under 0.1 ms), and one frame of 50
// live playbacks (goal: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/QxAssetManager.h"
#include "rules/skills/SkillPrepareData.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "fx/skill/SkillFxData.h"
#include "fx/skill/SkillFxPlayer.h"

namespace {

using game::SkillFxData;
using game::SkillFxPlayer;

// Every engine frame in this file steps by this same thirtieth of a second, so the warm-up frames
// and the timed frames do equal steps.
constexpr double Frame = 1.0 / 30.0;

// Lays the targets out as two rows of six: integer division picks the row, so i = 7 stands at x =
// 1, z = 1. Each target's position is also pushed to positions, which keeps both lists at twelve
// entries in the same order.
std::shared_ptr<game::SkillPrepareData> TwelveTargets()
{
    auto data = std::make_shared<game::SkillPrepareData>();
    for (int i = 0; i < 12; ++i) {
        data->targets.push_back(game::HardPoints(glm::vec3(static_cast<float>(i % 6), 1.0f, static_cast<float>(i / 6)), nullptr));
        data->positions.push_back(data->targets.back().position);
    }
    data->position = glm::vec3(3.0f, 1.0f, 4.0f);
    return data;
}

// Six tracks over the targets and cells, given back the moment they are stopped.
std::shared_ptr<SkillFxData> SixTracks()
{
    auto data = std::make_shared<SkillFxData>();
    const SkillFxData::Location locations[] = {SkillFxData::Location::Target, SkillFxData::Location::Target,
                                               SkillFxData::Location::GroundGrid, SkillFxData::Location::GroundGrid,
                                               SkillFxData::Location::HurtPosition, SkillFxData::Location::Target};
    const char* templates[] = {"asset/fx/fx_spark", "asset/fx/fx_ring", "asset/fx/fx_ring",
                               "asset/fx/fx_bolt", "asset/fx/fx_spark", "asset/fx/fx_bolt"};
    for (int i = 0; i < 6; ++i) {
        SkillFxData::EffectTrack& track = data->start.effects.emplace_back();
        track.name = "bench" + std::to_string(i);
        track.prefab = templates[i];
        track.location = locations[i];
        track.forceDel = true;
        track.rotationMode = SkillFxData::RotationMode::FaceTowardCaster;
    }
    return data;
}

// The engine member is constructed before the constructor body runs and destroyed after the
// destructor body, so the player is installed, used and uninstalled while an engine exists.
struct World {
    World()
    {
        engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
        SkillFxPlayer::Install();
        SkillFxPlayer::Initialize();
    }
    ~World() { SkillFxPlayer::Uninstall(); }
    engine::Engine engine;
};

// Sums the sizes of all the player's pools. It goes through the player's instance, so call it only
// while a World is alive.
std::size_t PooledInstances()
{
    std::size_t count = 0;
    for (const auto& [id, pool] : SkillFxPlayer::instance()->objectPool()) count += pool.gameObjects.size();
    return count;
}

void BM_PlayOverTwelveTargetsWithWarmPools(benchmark::State& state)
{
    World world;
    const auto data = SixTracks();
    const auto prepared = TwelveTargets();
    auto cycle = [&] {
        const int id = SkillFxPlayer::Play(data, game::SkillFx::Start, prepared);
        world.engine.Frame(Frame);
        return id;
    };
    // Warm: every template's pool holds what one playback places.
    SkillFxPlayer::Stop(cycle(), true);
    // The same two frames follow each stop in the loop below, so the warm count and the final
    // count are taken at the same point of the cycle and can be compared.
    world.engine.Frame(Frame);
    world.engine.Frame(Frame);
    const std::size_t warm = PooledInstances();
    for (auto _ : state) {
        const int id = cycle();
        // Stopping and the two frames after it are not timed; what is measured is Play plus the
        // one frame inside cycle.
        state.PauseTiming();
        SkillFxPlayer::Stop(id, true);
        world.engine.Frame(Frame);
        world.engine.Frame(Frame);
        state.ResumeTiming();
    }
    state.counters["new_instances"] = static_cast<double>(PooledInstances() - warm);
    state.counters["instances_per_play"] = static_cast<double>(warm);
}
BENCHMARK(BM_PlayOverTwelveTargetsWithWarmPools)->Unit(benchmark::kMicrosecond);

void BM_StepFiftyLivePlaybacks(benchmark::State& state)
{
    World world;
    auto data = std::make_shared<SkillFxData>();
    // Fill this track completely before the next emplace_back, which may move the elements and
    // leave the reference dangling.
    SkillFxData::EffectTrack& moving = data->start.effects.emplace_back();
    moving.name = "mover";
    moving.prefab = "asset/fx/fx_bolt";
    moving.location = SkillFxData::Location::GroundCenter;
    moving.motion = SkillFxData::Motion::Move;
    moving.duration = 1000.0f;
    SkillFxData::EffectTrack& held = data->start.effects.emplace_back();
    held.name = "held";
    held.prefab = "asset/fx/fx_ring";
    const auto prepared = TwelveTargets();
    for (int i = 0; i < 50; ++i) SkillFxPlayer::Play(data, game::SkillFx::Start, prepared);
    // One untimed frame takes the work that falls on the first frame after Play out of the
    // measurement.
    world.engine.Frame(Frame);
    for (auto _ : state) world.engine.Frame(Frame);
    // Read after the loop, so it tells how many playbacks are still held at the end instead of
    // repeating the 50 that were started.
    state.counters["playbacks"] = static_cast<double>(SkillFxPlayer::instance()->controlObjects().size());
}
BENCHMARK(BM_StepFiftyLivePlaybacks)->Unit(benchmark::kMicrosecond);

} // namespace
