// The game client (`client --help` lists the flags of the build).
//   client [--headless] [--frames N] [--screenshot FILE.png] [--server HOST:PORT] [--account NAME]
//          [--content URL] [--accbinder URL] [--publisher URL] [--attribution URL]
//          [--window WIDTHxHEIGHT]
//          [--test-battle] [--battle-log NAME] [--show-panel NAME]
//          [--voice-echo IN.wav OUT.wav] [--buy-points ID] [--buy-gacha ID] [--enter-stage N]
//          [--tutorial N] [--touches FILE] [--press PANEL/OBJECT ...] [--tap PANEL/OBJECT ...]
//          [--type PANEL/OBJECT TEXT ...]
//          [--expect PANEL/OBJECT TEXT ...] [--dev-purchase] (development builds)
// The window opens at the largest 9:16 size that fits the display's usable
// area, centred; --window forces a size.
// In a window it runs until closed, or for N frames when given; headless it
// runs N frames (default 240) offscreen, painting only the picture it saves.
// The screenshot is the last frame.
// --server is checked when parsed (port 1-65535, a host); with --account the
// login screen's developer page (shown in development builds only) signs NAME
// in there as a typed account
// through the account binder (--accbinder), and the global scene
// takes it through the login sequence to the lobby; headless frames then
// keep real time, as the server's answers and the ping do (so do they for
// --touches with --server: touches that sign in by hand). --test-battle,
// --battle-log, --voice-echo and --tutorial never sign in.
// Without --account, --server is where the login screen signs a player in.
// --accbinder is the account binder's endpoint (the development server prints
// it), where every sign-in of the login screen goes; without it the
// publisher's notice names it. --publisher is the publisher service's
// address (docs/publisher-service.md; the development server prints it), in
// place of the configuration asset's; without a service the pre-login screen
// shows its start-up error.
// Missing or damaged resources are shown on screen, and the exit is non-zero.
// --test-battle presses the pre-login screen's test battle button and plays
// the training stage. --battle-log plays the built-in battle log NAME (letters,
// digits, '_' and '-') in the battle scene once the pre-login screen is up.
// --show-panel shows the panel template NAME (the same letters) above the
// pre-login screen.
// --buy-points buys pay item ID once the signed-in player (--server with
// --account) is on the map, as the cash shop does (the desktop store charges nothing); its boxes show on screen.
// --buy-gacha buys gacha ID the same way, as the gacha page does; its box
// shows on screen.
// --dev-purchase makes the cash shop's purchases ask the development server
// for their gold through its console ("addgold"), with no store and no trade.
// --enter-stage enters stage N once the signed-in player is on the map, as the
// lobby does, with the lobby's hero and fight type 8 (adventure, local); a
// weapon page that is not full is asked about first, as in the lobby.
// --tutorial starts lesson N (61 to 63) once the pre-login screen is up, as
// the lessons' own change of stage does; it never signs in.
// --press presses the object OBJECT of panel PANEL by name once it is shown
// and its panel idle (PressScript); given again, the presses follow in order.
// --tap PANEL/OBJECT waits in the same order for the same, then touches the
// screen at the object's drawn centre through the engine's input, as a finger
// does (whatever is drawn on top takes it), and logs a warning that names both
// when the touch reached another object or nothing. --tap board/X,Y touches
// the drawn centre of cell X,Y (0..5, 0..7) of the battle on the screen once
// the board stands still and the player's hero may act.
// --type PANEL/OBJECT TEXT replaces the text of that input in the same
// order, once it can be pressed. --expect PANEL/OBJECT TEXT waits in the
// same order until that label shows TEXT (TEXT "*": any text at all, or,
// for an object without a label, any of it drawn on the screen); a step
// never taken is reported.
// --voice-echo talks IN.wav to a development server run with --echo-voice
// (given by --server, which it then uses alone) and saves what comes back as
// OUT.wav.
#include "client/BattleLogAutoStart.h"
#include "client/ClientApp.h"
#include "client/BuyPointsAutoStart.h"
#include "client/EnterStageAutoStart.h"
#include "client/GlobalSceneServices.h"
#include "client/LoginAutoStart.h"
#include "client/PressScript.h"
#include "client/TutorialAutoStart.h"
#include "client/ServerAddress.h"
#include "client/ShowPanelAutoStart.h"
#include "client/StartupCheck.h"
#include "client/TestBattleAutoStart.h"
#include "client/TouchScript.h"
#include "client/VoiceEchoRun.h"
#include "core/ClientPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/SdlEventFeeder.h"
#include "engine/platform/CrashReporter.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#ifdef TACTICS_HAVE_WEBKIT
#include "engine/webkit/WebKitGtkView.h"
#endif
#include "engine/render/RenderSystem.h"
#include "engine/system/Log.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/DebugGui.h"
#include "engine/core/GameObject.h"
#include "player/platform/MobileTest.h"
#include "player/platform/QXNotificationUIMgr.h"
#include "player/platform/AttributionClient.h"
#include "scenes/PublisherConfigAsset.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "ui/login/PanelLogin.h"
#include "ui/shop/PanelShopCash.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string server;
    std::string account;
    bool testBattle = false;
    std::string battleLog;
    std::string showPanel;
    std::string testScreen;
    std::string voiceIn;
    std::string voiceOut;
    int buyPoints = 0;
    int buyGacha = 0;
    int enterStage = 0;
    int tutorial = 0;
    std::string touches;
    int windowWidth = 0;
    int windowHeight = 0;
#ifdef TACTICS_DEVELOPMENT
    std::vector<game::PressScript::Press> presses;
#endif
};

bool ParseFrames(std::string_view text, int& frames) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    return error == std::errc() && end == text.data() + text.size() && frames > 0;
}

// Every flag of this build, for --help and a wrong command line.
void PrintUsage(std::FILE* to) {
    std::fputs("usage: client [flags]\n"
               "  --headless               draw offscreen, no window (default 240 frames)\n"
               "  --frames N               run N frames, then quit\n"
               "  --screenshot FILE.png    save the last frame\n"
               "  --window WIDTHxHEIGHT    open the window at this size (default: the largest\n"
               "                           9:16 window that fits the display)\n"
               "  --server HOST:PORT       the game server the login screen signs in at\n"
               "  --account NAME           with --server: sign NAME in at once\n"
               "  --content URL            the content server, in place of the set-up asset's\n"
               "  --accbinder URL          the account binder every sign-in goes to\n"
               "  --publisher URL          the publisher service, in place of the set-up asset's\n"
               "  --attribution URL        where attribution reports go, in place of the configured one\n"
#ifdef TACTICS_DEVELOPMENT
               "development build:\n"
               "  --test-battle            play the training battle from the pre-login screen\n"
               "  --battle-log NAME        play the built-in battle log NAME\n"
               "  --show-panel NAME        show the panel template NAME over the pre-login screen\n"
               "  --test-screen NAME       draw the test screen of the mobile game hall (mobile) or of\n"
               "                           the phone's notifications (notifications) over the game\n"
               "  --buy-points ID          buy pay item ID once the signed-in player is on the map\n"
               "  --buy-gacha ID           buy gacha ID once the signed-in player is on the map\n"
               "  --dev-purchase           the cash shop asks the development server for the gold\n"
               "                           (console addgold) in place of the store\n"
               "  --enter-stage N          enter stage N once the signed-in player is on the map\n"
               "  --tutorial N             start lesson N (61 to 63)\n"
               "  --touches FILE           play touches from FILE (\"frame x y kind\" lines)\n"
               "  --press PANEL/OBJECT     press OBJECT of panel PANEL once it shows (may repeat)\n"
               "  --tap PANEL/OBJECT       touch the screen at OBJECT's drawn centre once it shows, in\n"
               "                           order with the --press steps (may repeat)\n"
               "  --tap board/X,Y          touch the centre of board cell X,Y of the battle once the\n"
               "                           board stands still and the own hero may act, in order\n"
               "                           with the --press steps (may repeat)\n"
               "  --type PANEL/OBJECT TEXT set the input OBJECT of panel PANEL to TEXT, in order\n"
               "                           with the --press steps (may repeat)\n"
               "  --expect PANEL/OBJECT TEXT wait, in order with the --press steps, until the\n"
               "                           label OBJECT of panel PANEL shows TEXT (\"*\": any text,\n"
               "                           or an OBJECT without a label drawn; may repeat)\n"
               "  --voice-echo IN.wav OUT.wav  talk IN.wav to --server and save the echo\n"
#endif
               "  KEY=VALUE,...            a desktop game hall's launch arguments (ID, Key, PROCPARA)\n"
               "  --help                   this list\n",
               to);
}

bool ParseWindowSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseFrames(text.substr(0, x), width) && ParseFrames(text.substr(x + 1), height);
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            std::exit(0);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window" && hasValue) {
            if (!ParseWindowSize(argv[++i], options.windowWidth, options.windowHeight) || options.windowWidth > 16384 ||
                options.windowHeight > 16384) {
                std::fprintf(stderr, "client: --window takes WIDTHxHEIGHT in pixels, e.g. 450x800\n");
                return false;
            }
        } else if (arg == "--frames" && hasValue) {
            if (!ParseFrames(argv[++i], options.frames)) {
                std::fprintf(stderr, "client: --frames takes a positive whole number\n");
                return false;
            }
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--content" && hasValue) {
            // The content server's base address, in place of the set-up asset's.
            game::QXOrvoGamePlugin::SetContentUrl(argv[++i]);
        } else if (arg == "--accbinder" && hasValue) {
            // The account binder's endpoint, in place of the publisher's notice
            // extras; the pre-login scene hands it to the account plug-in, and
            // the plug-in has it at once for a login screen reached without it.
            game::QXOrvoGamePlugin::SetAccbinderUrl(argv[++i]);
            game::QXPlugin::SetAccbinderURL(game::QXOrvoGamePlugin::GetAccbinderURL());
        } else if (arg == "--publisher" && hasValue) {
            game::PublisherConfigAsset::SetServiceOverride(argv[++i]);
        } else if (arg == "--attribution" && hasValue) {
            game::AttributionClient::SetServiceOverride(argv[++i]);
        } else if (arg == "--server" && hasValue) {
            // Checked now; the global scene connects when an account signs in.
            std::string error;
            if (!game::ServerAddress::Parse(argv[++i], error)) {
                std::fprintf(stderr, "client: --server takes HOST:PORT: %s\n", error.c_str());
                return false;
            }
            options.server = argv[i];
        } else if (arg == "--account" && hasValue) {
            options.account = argv[++i];
#ifdef TACTICS_DEVELOPMENT
        } else if (arg == "--test-battle") {
            options.testBattle = true;
        } else if (arg == "--dev-purchase") {
            game::PanelShopCash::developmentPurchase = true;
        } else if (arg == "--battle-log" && hasValue) {
            options.battleLog = argv[++i];
        } else if (arg == "--show-panel" && hasValue) {
            options.showPanel = argv[++i];
            if (!game::ShowPanelAutoStart::IsPanelName(options.showPanel)) {
                std::fprintf(stderr, "client: --show-panel takes a template name of letters, digits, '_' and '-'\n");
                return false;
            }
        } else if (arg == "--test-screen" && hasValue) {
            options.testScreen = argv[++i];
            if (options.testScreen != "mobile" && options.testScreen != "notifications") {
                std::fprintf(stderr, "client: --test-screen takes mobile or notifications\n");
                return false;
            }
        } else if (arg == "--buy-points" && hasValue) {
            if (!ParseFrames(argv[++i], options.buyPoints)) {
                std::fprintf(stderr, "client: --buy-points takes a pay item id\n");
                return false;
            }
        } else if (arg == "--buy-gacha" && hasValue) {
            if (!ParseFrames(argv[++i], options.buyGacha)) {
                std::fprintf(stderr, "client: --buy-gacha takes a gacha id\n");
                return false;
            }
        } else if (arg == "--enter-stage" && hasValue) {
            if (!ParseFrames(argv[++i], options.enterStage)) {
                std::fprintf(stderr, "client: --enter-stage takes a stage id\n");
                return false;
            }
        } else if (arg == "--tutorial" && hasValue) {
            if (!ParseFrames(argv[++i], options.tutorial) || !game::TutorialAutoStart::IsLessonStage(options.tutorial)) {
                std::fprintf(stderr, "client: --tutorial takes a lesson stage, 61 to 63\n");
                return false;
            }
        } else if (arg == "--touches" && hasValue) {
            options.touches = argv[++i];
        } else if ((arg == "--press" || arg == "--tap") && hasValue) {
            std::string error;
            auto press = game::PressScript::Parse(argv[++i], error);
            if (!press) {
                std::fprintf(stderr, "client: %s %s: %s\n", std::string(arg).c_str(), argv[i], error.c_str());
                return false;
            }
            if (arg == "--tap") {
                press->tap = true;
                press->text = "--tap " + press->text;
            } else if (press->cell) {
                std::fprintf(stderr, "client: --press %s: a board cell is touched by --tap\n", argv[i]);
                return false;
            }
            options.presses.push_back(std::move(*press));
        } else if ((arg == "--type" || arg == "--expect") && i + 2 < argc) {
            std::string error;
            auto step = game::PressScript::Parse(argv[++i], error);
            if (!step) {
                std::fprintf(stderr, "client: %s %s: %s\n", std::string(arg).c_str(), argv[i], error.c_str());
                return false;
            }
            if (step->cell) {
                std::fprintf(stderr, "client: %s %s: a board cell has no label or input\n",
                             std::string(arg).c_str(), argv[i]);
                return false;
            }
            std::string text = argv[++i];
            if (arg == "--type") {
                step->text = "--type " + step->text;
                step->typed = std::move(text);
            } else {
                step->text = "--expect " + step->text + " " + text;
                step->expected = std::move(text);
            }
            options.presses.push_back(std::move(*step));
        } else if (arg == "--voice-echo" && i + 2 < argc) {
            options.voiceIn = argv[++i];
            options.voiceOut = argv[++i];
#endif
        } else if (!arg.empty() && arg.front() != '-' && arg.find('=') != std::string_view::npos) {
            // A desktop game hall's launch arguments ("ID=...,Key=...,PROCPARA=..."),
            // read by its connector.
        } else {
            std::fprintf(stderr, "client: unknown flag or missing value: %s\n", argv[i]);
            PrintUsage(stderr);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    bool signIn = !options.server.empty() && !options.account.empty();
#ifdef TACTICS_DEVELOPMENT
    // The developer's own runs keep their own connection, or none.
    if (options.testBattle || !options.battleLog.empty() || !options.voiceIn.empty() || options.tutorial > 0)
        signIn = false;
#endif
    // The login screen's typed sign-in names --server as its game server.
    if (!options.server.empty()) {
        std::string error;
        if (const auto address = game::ServerAddress::Parse(options.server, error))
            game::PanelLogin::SetServerList({{"Development", address->host, address->port, address->host}});
    }
    game::LoginAutoStart loginStart(signIn ? options.account : std::string());

    engine::CrashReporter::Install(std::filesystem::temp_directory_path() / "tactics-crashes");
    engine::Engine engine;
    auto device = engine::RenderDevice::Create({.title = "Tactics",
                                                .windowWidth = options.windowWidth,
                                                .windowHeight = options.windowHeight,
                                                .headless = options.headless});
    if (!device) {
        std::fprintf(stderr, "client: no window could be opened (try --headless)\n");
        return 1;
    }
    engine::AudioSystem::Install(engine::AudioSystem::Open({.headless = options.headless}));
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    // A window keeps its picture while nothing drawn changes (a screenshot
    // at the end reads the frame just painted: every frame paints then).
    if (!options.headless && options.screenshot.empty()) {
        renderer.SetSkipsUnchangedFrames(true);
        // ... and repaints only the parts of it that change.
        renderer.SetPaintsChangedParts(true);
    }
#ifdef TACTICS_HAVE_WEBKIT
    // In a window, the pages open in WebKitGTK; headless there is no view.
    if (!options.headless) engine::WebKitGtkView::InstallPlatform();
#endif
    engine::AudioSystem::Get().Attach(engine);

#ifdef TACTICS_DEVELOPMENT
    // The voice echo run holds the connection by itself; every other
    // connection is the global scene's.
    const auto playerIn = [] { return game::GlobalSceneServices::PlayerSignedIn(); };
    game::BuyPointsAutoStart buyPoints(options.buyPoints, playerIn);
    game::BuyGachaAutoStart buyGacha(options.buyGacha, playerIn);
    game::EnterStageAutoStart enterStage(options.enterStage, playerIn);
    game::TutorialAutoStart tutorial(options.tutorial);
    game::TestBattleAutoStart autoStart;
    game::BattleLogAutoStart battleLogStart(options.battleLog);
    game::ShowPanelAutoStart showPanel(options.showPanel);
    // The debug GUI's test screens draw over everything, across scene loads.
    engine::DebugGui::Shared().Attach(renderer);
    if (!options.testScreen.empty()) {
        engine::GameObject* screen = engine::GameObject::Create("test screen");
        engine::GameObject::DontDestroyOnLoad(screen);
        if (options.testScreen == "mobile") screen->AddComponent<game::MobileTest>();
        else screen->AddComponent<game::QXNotificationUIMgr>();
    }
    std::optional<game::TouchScript> touches;
    if (!options.touches.empty()) {
        std::string error;
        touches = game::TouchScript::Load(options.touches, error);
        if (!touches) {
            std::fprintf(stderr, "client: --touches %s: %s\n", options.touches.c_str(), error.c_str());
            return 2;
        }
    }
    // The carousel is still when the home's facade reports no swipe (and when
    // no carousel is linked).
    game::PressScript presses(options.presses, [] { return !game::SubSceneHome::LobbyHeroScroller().IsSwipeing(); });
    std::unique_ptr<game::VoiceEchoRun> voiceEcho;
    if (!options.voiceIn.empty()) {
        voiceEcho = std::make_unique<game::VoiceEchoRun>(options.server, options.voiceIn, options.voiceOut);
        if (!voiceEcho->Start()) return 2;
        engine.FrameStart().Add([&voiceEcho] { voiceEcho->Step(); });
    }
#endif
    std::vector<std::string> faults;
    int drawn = 0;
    bool saved = options.screenshot.empty();
    renderer.BeforePresent().Add([&] {
        ++drawn;
        loginStart.Step();
#ifdef TACTICS_DEVELOPMENT
        if (options.testBattle) autoStart.Step();
        if (!options.battleLog.empty()) battleLogStart.Step();
        if (!options.showPanel.empty()) showPanel.Step();
        if (options.buyPoints > 0) buyPoints.Step();
        if (options.buyGacha > 0) buyGacha.Step();
        if (options.enterStage > 0) enterStage.Step();
        if (options.tutorial > 0) tutorial.Step();
        if (touches) touches->Step(drawn, engine::Input::Current());
        presses.Step();
#endif
        const bool last = options.frames > 0 && drawn >= options.frames;
        if (last && !options.screenshot.empty()) saved = device->ReadPixels().SavePng(options.screenshot);
        if (last) engine.Quit();
    });

    {
        game::ClientApp app(engine);
        app.RegisterScenes();
        faults = game::StartupCheck::Faults(engine::ResourceStore::Shared(), engine::TemplateLibrary::Shared(),
                                            game::StartupCheck::GameLanguage());
        for (const std::string& fault : faults) engine::Log::Error("client: cannot start: " + fault);
        if (faults.empty()) {
            app.Boot();
#ifdef TACTICS_DEVELOPMENT
            showPanel.SetParent(app.Overlay());
            if (touches) touches->Step(0, engine::Input::Current());
#endif
        } else {
            app.ShowStartupFaults(faults);
        }
        if (options.headless) {
            if (options.frames <= 0) options.frames = 240;
            bool realTime = signIn;
#ifdef TACTICS_DEVELOPMENT
            // Touches that sign in at a server wait on its answers as a player would.
            realTime = realTime || voiceEcho != nullptr || (touches && !options.server.empty());
#endif
            if (realTime) {
                // The server answers in real time: so do the frames.
                auto due = std::chrono::steady_clock::now();
                for (int i = 0; i < options.frames && !engine.HasQuit(); ++i) {
                    due += std::chrono::microseconds(33333);
                    engine.Frame(1.0 / 30.0);
                    std::this_thread::sleep_until(due);
                }
            } else {
                engine.StepFrames(options.frames, 1.0 / 30.0);
            }
        } else {
            engine::SdlEventFeeder feeder(engine);
            engine.Run([&feeder](engine::Engine&) { feeder.PumpEvents(); });
        }
    }
#ifdef TACTICS_DEVELOPMENT
    for (const std::string& waiting : presses.Waiting()) {
        if (waiting.starts_with("--tap "))
            std::fprintf(stderr, "client: %s: never tapped (not shown, not drawn, or its panel never idle)\n",
                         waiting.c_str());
        else
            std::fprintf(stderr, "client: --press %s: never pressed (not shown, or its panel never idle)\n",
                         waiting.c_str());
    }
    const bool echoed = !voiceEcho || voiceEcho->Finish();
    voiceEcho.reset();
#else
    const bool echoed = true;
#endif
    engine::AudioSystem::Install(nullptr);
    if (!echoed) return 1;
    if (!saved) {
        std::fprintf(stderr, "client: the screenshot %s could not be written\n", options.screenshot.c_str());
        return 1;
    }
    return faults.empty() ? 0 : 1;
}
