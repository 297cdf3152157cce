// One headless frame of the client as `client --headless` runs it: every
// update and the draw lists of every camera, with the software painter
// either left waiting (no picture is read) or run on what the frame drew.
// Both variants step the same booted client, one after the other, so they
// time the same kind of frame. The goal: the unpainted frame under a tenth
// of the painted one.
//
// A development build plays the test battle (the training stage) and times
// its frames once the player's first turn is up; a release build, which has
// no test battle, times the pre-login screen.
#include "rules/board/BattleGlobal.h"
#include "battle/SceneBattle.h"
#include "client/ClientApp.h"
#include "client/TestBattleAutoStart.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double FrameSeconds = 1.0 / 30.0;

struct HeadlessClient {
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device =
        engine::RenderDevice::Create({.title = "Tactics", .headless = true});
    engine::RenderSystem renderer{*device};
    game::ClientApp app{engine};
#ifdef TACTICS_DEVELOPMENT
    game::TestBattleAutoStart autoStart;
#endif
    bool ready = false;

    HeadlessClient() {
        renderer.Attach(engine);
        app.RegisterScenes();
        app.Boot();
#ifdef TACTICS_DEVELOPMENT
        renderer.BeforePresent().Add([this] { autoStart.Step(); });
        for (int frame = 0; frame < 3000 && !ready; ++frame) {
            engine.Frame(FrameSeconds);
            const game::SceneBattle* battle = game::SceneBattle::Instance();
            ready = battle && battle->CurState() == game::PhaseState::Hero;
        }
#else
        engine.StepFrames(240, FrameSeconds);
        ready = true;
#endif
    }

    // Booted once for both variants, and kept to the end of the process:
    // the client's singletons outlive any one benchmark.
    static HeadlessClient& Shared() {
        static HeadlessClient* client = new HeadlessClient();
        return *client;
    }
};

void BM_HeadlessClientFrame(benchmark::State& state) {
    const bool painted = state.range(0) != 0;
    HeadlessClient& client = HeadlessClient::Shared();
    if (!client.ready) {
        state.SkipWithError("the client did not reach the timed screen");
        return;
    }
    engine::RenderDevice& device = *client.device;
    device.PaintPending();
    const std::uint64_t paintedBefore = device.PaintedOperations();
    for (auto _ : state) {
        client.engine.Frame(FrameSeconds);
        if (painted) device.PaintPending();
    }
    // About 4 when painted; near 0 otherwise (a texture that changes, such
    // as a label's text, paints what was drawn with it first).
    state.counters["painted_ops_per_frame"] =
        benchmark::Counter(double(device.PaintedOperations() - paintedBefore) / double(state.iterations()));
}
BENCHMARK(BM_HeadlessClientFrame)->ArgName("painted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
