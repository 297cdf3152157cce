// The client's memory where the window figures come from: the peak resident
// set and the bytes of pixels the textures hold, in memory and in the
// device's copies, of a headless lobby (signed in at the development server,
// then 300 frames) and, in development builds, a headless battle (the
// training stage, 300 frames from the player's first turn). Each runs in a
// process of its own, so that one's peak is not the other's. The CPU a frame
// is counted over the 300 frames, which are not painted (as headless runs
// leave them); the last is painted afterwards, as a window paints every frame,
// so that the device's copies are those of one frame.
#include "client/ClientApp.h"
#include "client/GlobalSceneServices.h"
#include "battle/SceneBattle.h"
#include "client/TestBattleAutoStart.h"
#include "devserver/DevServer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double FrameSeconds = 1.0 / 30.0;
constexpr int TimedFrames = 300;

struct Figures {
    double peakRssBytes = -1;
    double texturePixelBytes = 0;
    double deviceBytes = 0;
    double cpuSecondsPerFrame = 0;
};

double PeakRssBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    }
    return -1;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// With TACTICS_TEXTURE_REPORT=FILE, the textures held at the end of a run,
// the largest first, are appended to FILE (which are kept, which are drawn).
void ReportTextures()
{
    const char* file = std::getenv("TACTICS_TEXTURE_REPORT");
    if (!file || !*file) return;
    std::vector<engine::Texture::Held> held = engine::Texture::AllHeld();
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) {
        return a.pixelBytes + a.deviceBytes > b.pixelBytes + b.deviceBytes;
    });
    std::ofstream out(file, std::ios::app);
    out << "textures held: " << held.size() << "\n";
    for (const engine::Texture::Held& texture : held) {
        out << "  " << texture.name << " " << texture.width << "x" << texture.height << " in memory "
            << texture.pixelBytes << " on the device " << texture.deviceBytes << "\n";
    }
}

// The booted headless client, as `client --headless` makes it.
struct HeadlessClient {
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device =
        engine::RenderDevice::Create({.title = "Tactics", .headless = true});
    engine::RenderSystem renderer{*device};
    std::unique_ptr<game::ClientApp> app;

    HeadlessClient()
    {
        engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
        renderer.Attach(engine);
        engine::AudioSystem::Get().Attach(engine);
        app = std::make_unique<game::ClientApp>(engine);
        app->RegisterScenes();
        app->Boot();
    }

    bool RunUntil(const std::function<bool()>& condition, int limit, const std::function<void()>& afterFrame)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            engine.Frame(FrameSeconds);
            afterFrame();
        }
        return condition();
    }

    // The timed frames, unpainted as `client --headless` leaves them; then
    // the last one painted, as a window or a screenshot paints it.
    Figures Measure(const std::function<void()>& afterFrame)
    {
        const double before = CpuSeconds();
        for (int frame = 0; frame < TimedFrames; ++frame) {
            engine.Frame(FrameSeconds);
            afterFrame();
        }
        Figures figures;
        figures.cpuSecondsPerFrame = (CpuSeconds() - before) / TimedFrames;
        device->PaintPending();
        figures.peakRssBytes = PeakRssBytes();
        figures.texturePixelBytes = double(engine::Texture::PixelBytes());
        figures.deviceBytes = double(device->UploadedBytes());
        ReportTextures();
        return figures;
    }
};

bool SceneIs(const char* name)
{
    const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
    return scene && scene->SceneName() == name && !game::SceneController::Instance()->isLoading();
}

Figures HeadlessLobby()
{
    devserver::DevServer::Options options;
    const std::filesystem::path resources = TACTICS_BENCH_RESOURCE_DIR;
    options.samplePlayer = (resources / "devserver" / "sample-player.json").string();
    options.accounts = (resources / "devserver" / "accounts.json").string();
    devserver::DevServer server(options);
    std::string error;
    if (!server.Start(error)) return {};
    HeadlessClient client;
    const auto serve = [&server] {
        server.Poll();
        // The loopback socket is real: give the bytes a moment.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    };
    if (!client.RunUntil([] { return SceneIs("prelogin"); }, 600, serve)) return {};
    // As the login screen's typed sign-in does.
    game::SceneGlobal::SetLoginServer("127.0.0.1", server.Port());
    game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::INPUT_LOGIN;
    game::SceneGlobal::SetLoginInfo("dev1", "");
    game::SceneGlobal::SetLoginState(game::eLoginState::Account_Ok);
    game::SceneGlobal::Instance()->LoginServer();
    if (!client.RunUntil([] { return game::GlobalSceneServices::PlayerSignedIn() && SceneIs("lobby"); }, 1800,
                         serve))
        return {};
    return client.Measure(serve);
}

#ifdef TACTICS_DEVELOPMENT
Figures HeadlessBattle()
{
    HeadlessClient client;
    game::TestBattleAutoStart autoStart;
    client.renderer.BeforePresent().Add([&autoStart] { autoStart.Step(); });
    const auto heroTurn = [] {
        const game::SceneBattle* battle = game::SceneBattle::Instance();
        return battle && battle->CurState() == game::PhaseState::Hero;
    };
    if (!client.RunUntil(heroTurn, 3000, [] {})) return {};
    return client.Measure([] {});
}
#endif

// Runs `scenario` in a child process with a data folder of its own and hands
// its figures back.
Figures InChild(Figures (*scenario)())
{
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        char folder[] = "/tmp/tactics-memory-XXXXXX";
        Figures figures;
        if (mkdtemp(folder)) {
            setenv("TACTICS_DATA_DIR", folder, 1);
            figures = scenario();
            std::filesystem::remove_all(folder);
        }
        const ssize_t written = write(channel[1], &figures, sizeof figures);
        _exit(written == ssize_t(sizeof figures) ? 0 : 1);
    }
    close(channel[1]);
    Figures figures;
    if (child < 0 || read(channel[0], &figures, sizeof figures) != ssize_t(sizeof figures)) figures = {};
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return figures;
}

void Report(benchmark::State& state, Figures (*scenario)(), const char* where)
{
    Figures figures;
    for (auto _ : state) figures = InChild(scenario);
    if (figures.peakRssBytes < 0) {
        state.SkipWithError(where);
        return;
    }
    state.counters["peak_rss_bytes"] = figures.peakRssBytes;
    state.counters["texture_bytes"] = figures.texturePixelBytes;
    state.counters["device_texture_bytes"] = figures.deviceBytes;
    state.counters["cpu_ms_per_frame"] = figures.cpuSecondsPerFrame * 1000.0;
}

void HeadlessLobbyMemory(benchmark::State& state)
{
    Report(state, HeadlessLobby, "the client did not reach the lobby");
}
BENCHMARK(HeadlessLobbyMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef TACTICS_DEVELOPMENT
void HeadlessBattleMemory(benchmark::State& state)
{
    Report(state, HeadlessBattle, "the client did not reach the player's first turn");
}
BENCHMARK(HeadlessBattleMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace
