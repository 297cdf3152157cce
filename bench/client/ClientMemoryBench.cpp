// The client's memory where the window figures come from: the peak resident
// set and the bytes of pixels the textures hold, in memory and in the
// device's copies, of a headless lobby (signed in at the development server,
// then 300 frames) and, in development builds, a headless battle (the
// training stage, 300 frames from the player's first turn). Each runs in a
// process of its own, so that one's peak is not the other's. The CPU a frame
// is counted over the 300 frames, which are not painted (as headless runs
// leave them); the last is painted afterwards, as a window paints every frame,
// so that the device's copies are those of one frame.
//
// The same two in a 405 x 720 window, painted every frame as the client's
// window paints (unpaced: the CPU a frame is the frame's cost, the GL stack's
// threads included), when there is a display: run them under Xvfb with
// software GL (`Xvfb :77 &`, then DISPLAY=:77 LIBGL_ALWAYS_SOFTWARE=1); without
// one they are skipped. Besides the figures above they give the resident
// bytes now and those of the GL stack's own libraries (LLVM's code and
// Mesa's driver, which llvmpipe runs on), which are not the client's.
#include "client/ClientApp.h"
#include "client/GlobalSceneServices.h"
#include "battle/SceneBattle.h"
#include "client/TestBattleAutoStart.h"
#include "devserver/DevServer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SdlEventFeeder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#ifdef TACTICS_HAVE_WEBKIT
#include "engine/webkit/WebKitGtkView.h"
#endif

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double FrameSeconds = 1.0 / 30.0;
constexpr int TimedFrames = 300;

struct Figures {
    double peakRssBytes = -1;
    double rssBytes = 0;
    double glLibraryRssBytes = 0;
    double texturePixelBytes = 0;
    double deviceBytes = 0;
    double cpuSecondsPerFrame = 0;
    bool noDisplay = false;
};

double StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) * 1024.0;
    }
    return -1;
}

double PeakRssBytes() { return StatusBytes("VmHWM:"); }

// The resident bytes of the mappings of the GL stack's libraries: LLVM (its
// code generator compiles llvmpipe's shaders) and Mesa's drivers.
double GlLibraryRssBytes()
{
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool gl = false;
    double bytes = 0;
    while (std::getline(maps, line)) {
        if (line.empty()) continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            gl = line.find("libLLVM") != std::string::npos || line.find("/dri/") != std::string::npos ||
                 line.find("libgallium") != std::string::npos || line.find("libglapi") != std::string::npos ||
                 line.find("libGLX_mesa") != std::string::npos;
            continue;
        }
        if (gl && line.rfind("Rss:", 0) == 0) {
            std::istringstream fields(line.substr(4));
            double kilobytes = 0;
            fields >> kilobytes;
            bytes += kilobytes * 1024.0;
        }
    }
    return bytes;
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

enum class Screen { Headless, Window };

std::unique_ptr<engine::RenderDevice> OpenDevice(Screen screen)
{
    if (screen == Screen::Headless) return engine::RenderDevice::Create({.title = "Tactics", .headless = true});
    // As `client --window 405x720` opens it; frames are not paced.
    return engine::RenderDevice::Create(
        {.title = "Tactics", .windowWidth = 405, .windowHeight = 720, .headless = false, .vsync = false});
}

// The booted client, as `client --headless` or `client --window` makes it.
struct BootedClient {
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<engine::SdlEventFeeder> events;
    std::unique_ptr<game::ClientApp> app;

    explicit BootedClient(Screen screen) : device(OpenDevice(screen))
    {
        if (!device) return;
        engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = true}));
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        if (screen == Screen::Window) {
            events = std::make_unique<engine::SdlEventFeeder>(engine);
#ifdef TACTICS_HAVE_WEBKIT
            engine::WebKitGtkView::InstallPlatform();
#endif
        }
        engine::AudioSystem::Get().Attach(engine);
        app = std::make_unique<game::ClientApp>(engine);
        app->RegisterScenes();
        app->Boot();
    }

    bool Ready() const { return app != nullptr; }

    void Frame(const std::function<void()>& afterFrame)
    {
        if (events) events->PumpEvents();
        engine.Frame(FrameSeconds);
        afterFrame();
    }

    bool RunUntil(const std::function<bool()>& condition, int limit, const std::function<void()>& afterFrame)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            Frame(afterFrame);
        }
        return condition();
    }

    // The timed frames (headless: unpainted, as `client --headless` leaves
    // them; then the last one painted, as a window or a screenshot paints it).
    Figures Measure(const std::function<void()>& afterFrame)
    {
        const double before = CpuSeconds();
        for (int frame = 0; frame < TimedFrames; ++frame) Frame(afterFrame);
        Figures figures;
        figures.cpuSecondsPerFrame = (CpuSeconds() - before) / TimedFrames;
        device->PaintPending();
        figures.peakRssBytes = PeakRssBytes();
        figures.rssBytes = StatusBytes("VmRSS:");
        figures.glLibraryRssBytes = GlLibraryRssBytes();
        figures.texturePixelBytes = double(engine::Texture::PixelBytes());
        figures.deviceBytes = double(device->UploadedBytes());
        ReportTextures();
        return figures;
    }
};

Figures NoDisplay()
{
    Figures figures;
    figures.noDisplay = true;
    return figures;
}

bool SceneIs(const char* name)
{
    const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
    return scene && scene->SceneName() == name && !game::SceneController::Instance()->isLoading();
}

Figures Lobby(Screen screen)
{
    devserver::DevServer::Options options;
    const std::filesystem::path resources = TACTICS_BENCH_RESOURCE_DIR;
    options.samplePlayer = (resources / "devserver" / "sample-player.json").string();
    options.accounts = (resources / "devserver" / "accounts.json").string();
    devserver::DevServer server(options);
    std::string error;
    if (!server.Start(error)) return {};
    BootedClient client(screen);
    if (!client.Ready()) return NoDisplay();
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

Figures HeadlessLobby() { return Lobby(Screen::Headless); }
Figures WindowLobby() { return Lobby(Screen::Window); }

#ifdef TACTICS_DEVELOPMENT
Figures Battle(Screen screen)
{
    BootedClient client(screen);
    if (!client.Ready()) return NoDisplay();
    game::TestBattleAutoStart autoStart;
    client.renderer->BeforePresent().Add([&autoStart] { autoStart.Step(); });
    const auto heroTurn = [] {
        const game::SceneBattle* battle = game::SceneBattle::Instance();
        return battle && battle->CurState() == game::PhaseState::Hero;
    };
    if (!client.RunUntil(heroTurn, 3000, [] {})) return {};
    return client.Measure([] {});
}

Figures HeadlessBattle() { return Battle(Screen::Headless); }
Figures WindowBattle() { return Battle(Screen::Window); }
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

void Report(benchmark::State& state, Figures (*scenario)(), const char* where, Screen screen)
{
    Figures figures;
    for (auto _ : state) figures = InChild(scenario);
    if (figures.noDisplay) {
        state.SkipWithError("skipped: no display (run under Xvfb: DISPLAY=:77 LIBGL_ALWAYS_SOFTWARE=1)");
        return;
    }
    if (figures.peakRssBytes < 0) {
        state.SkipWithError(where);
        return;
    }
    state.counters["peak_rss_bytes"] = figures.peakRssBytes;
    state.counters["texture_bytes"] = figures.texturePixelBytes;
    state.counters["device_texture_bytes"] = figures.deviceBytes;
    state.counters["cpu_ms_per_frame"] = figures.cpuSecondsPerFrame * 1000.0;
    if (screen == Screen::Window) {
        state.counters["rss_bytes"] = figures.rssBytes;
        state.counters["gl_library_rss_bytes"] = figures.glLibraryRssBytes;
    }
}

void HeadlessLobbyMemory(benchmark::State& state)
{
    Report(state, HeadlessLobby, "the client did not reach the lobby", Screen::Headless);
}
BENCHMARK(HeadlessLobbyMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void WindowLobbyMemory(benchmark::State& state)
{
    Report(state, WindowLobby, "the client did not reach the lobby", Screen::Window);
}
BENCHMARK(WindowLobbyMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef TACTICS_DEVELOPMENT
void HeadlessBattleMemory(benchmark::State& state)
{
    Report(state, HeadlessBattle, "the client did not reach the player's first turn", Screen::Headless);
}
BENCHMARK(HeadlessBattleMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void WindowBattleMemory(benchmark::State& state)
{
    Report(state, WindowBattle, "the client did not reach the player's first turn", Screen::Window);
}
BENCHMARK(WindowBattleMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace
