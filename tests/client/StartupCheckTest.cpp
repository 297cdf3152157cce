/*
 * Tests the client's start: the check of the resources folder, the fallback from a damaged
 * language setting, the faults drawn on screen, the command line and the server address parser.
 * The fixture's tests mostly run the check in this process, against the built resources or a
 * broken copy in a temporary folder. The ClientExecutable tests run the built client through the
 * shell and judge it by its exit status, its redirected output or a screenshot, so the binary must
 * already be in TACTICS_BIN_DIR.
 */
#include "client/ClientApp.h"
#include "client/ServerAddress.h"
#include "client/StartupCheck.h"

#include "core/ClientPrefs.h"
#include "core/ConfigVar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Image.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A copy of the built resources (a few megabytes) without `removed`, a path
// under the root; the test then puts its own bytes there or leaves it out.
void MirrorResources(const fs::path& into, const fs::path& removed)
{
    // The recursive copy does not make missing parents of its target, so the whole path is made
    // first.
    fs::create_directories(into);
    fs::copy(testing_support::resourceDir(), into, fs::copy_options::recursive);
    // Removing a path that does not exist is no error here: a misspelt `removed` leaves the copy
    // complete, and the test then fails for want of a fault.
    fs::remove(into / removed);
}

// Replaces the whole file, making its parent folders first. The unnamed stream closes at the end
// of its statement, so the bytes can be read back at once.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so callers see it as text not found
// rather than as an error.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class StartupCheckTest : public ::testing::Test {
protected:
    // Scenes are registered but the app is not booted, so a test meets only what it starts itself.
    StartupCheckTest() { app.RegisterScenes(); }

    // Each call has its own store and template library, so nothing loaded from one root can hide a
    // fault in the next.
    std::vector<std::string> FaultsUnder(const fs::path& root)
    {
        engine::ResourceStore store(root);
        engine::TemplateLibrary templates(store, engine::ComponentRegistry::Shared());
        return game::StartupCheck::Faults(store, templates, "en");
    }

    testing_support::TempDir dir;
    testing_support::LogCapture log;
    // Must stay declared before `app`, which is constructed from it and destroyed first.
    engine::Engine engine;
    game::ClientApp app{engine};
};

TEST_F(StartupCheckTest, TheBuiltResourcesPass)
{
    EXPECT_TRUE(FaultsUnder(testing_support::resourceDir()).empty());
}

TEST_F(StartupCheckTest, ADamagedLanguageSettingStartsTheClientInTheDefaultLanguage)
{
    auto prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
    engine::MemoryCredentialStore vault;
    game::ClientPrefs::Attach(prefs.get(), &vault);
    const std::string key = game::ClientPrefs::GetPlayerPrefName(game::ConfigVar::GameLanguage);
    // Each entry spoils the same key in another way; the last stores an integer where the client
    // keeps text.
    const std::vector<std::function<void()>> damage{[&] { prefs->SetString(key, "../../../../etc"); },
                                                    [&] { prefs->SetString(key, ""); },
                                                    [&] { prefs->SetInt(key, 5); }};
    for (std::size_t i = 0; i < damage.size(); ++i) {
        SCOPED_TRACE(i);
        damage[i]();
        // Taken before StartupCheck::GameLanguage() runs, because that call mends the setting;
        // read later, it would be "en" and the check below would no longer be given the damaged
        // value.
        const std::string stored = game::ClientPrefs::GameLanguage();
        EXPECT_EQ(game::StartupCheck::GameLanguage(), "en");
        EXPECT_EQ(game::ClientPrefs::GameLanguage(), "en") << "the setting is mended";
        // The check itself never builds a path of the stored text.
        engine::ResourceStore store(testing_support::resourceDir());
        engine::TemplateLibrary templates(store, engine::ComponentRegistry::Shared());
        EXPECT_TRUE(game::StartupCheck::Faults(store, templates, stored).empty());
    }
    // The log spans all the rounds above, so one matching line from any of them is enough.
    bool logged = false;
    for (const std::string& line : log.Lines(engine::LogType::Error))
        logged = logged || line.find("has no design data; the client starts in \"en\"") != std::string::npos;
    EXPECT_TRUE(logged);
    prefs->SetString(key, "en");
    EXPECT_EQ(game::StartupCheck::GameLanguage(), "en");
    // ClientPrefs is reached through static calls and outlasts this test, while the store and the
    // vault are locals; they are detached before they are destroyed.
    game::ClientPrefs::Attach(nullptr, nullptr);
}

TEST_F(StartupCheckTest, EachMissingOrDamagedPieceIsNamed)
{
    const std::string bundle = "asset/design/en.bundle";
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make;  // builds a resources folder, returns its root
        std::string fault;                               // what the first fault starts with
    };
    // A case's position is also its folder's number. The damaged bundle is the fourth entry, index
    // 3, and its expected text spells out "case3", so a case inserted before it means changing
    // that name too.
    const std::vector<Case> cases{
        {"no folder", [](const fs::path& at) { return at / "nowhere"; }, "the resources folder "},
        {"an empty folder",
         [](const fs::path& at) {
             fs::create_directories(at / "empty");
             return at / "empty";
         },
         "the resources folder "},
        {"no bundle",
         [&](const fs::path& at) {
             MirrorResources(at, "asset/design/en.bundle");
             return at;
         },
         "the design bundle cannot be read: "},
        {"a damaged bundle",
         [&](const fs::path& at) {
             MirrorResources(at, bundle);
             std::string bytes = ReadFile(testing_support::resourceDir() / bundle);
             // XOR with a non-zero value is sure to change the byte and leaves the length alone,
             // so only the content is wrong. The bundle must hold at least 100 bytes, or the
             // unsigned index wraps around.
             bytes[bytes.size() - 100] ^= 0x5A;
             WriteFile(at / bundle, bytes);
             return at;
         },
         "the design bundle " + (dir.path() / "case3" / bundle).string() + " is damaged: "},
        {"a bundle cut short",
         [&](const fs::path& at) {
             MirrorResources(at, bundle);
             // Only the first 40 bytes are kept. This expects the same opening as a bundle that is
             // absent, not the "is damaged" of the case above.
             WriteFile(at / bundle, ReadFile(testing_support::resourceDir() / bundle).substr(0, 40));
             return at;
         },
         "the design bundle cannot be read: "},
        {"no splash template",
         [](const fs::path& at) {
             MirrorResources(at, "gui/scenes/splash.json");
             return at;
         },
         "the template gui/scenes/splash is missing"},
        {"a damaged pre-login template",
         [](const fs::path& at) {
             MirrorResources(at, "gui/panels/Panel_prelogin.json");
             // The JSON stops after its first key. The file exists, so the fault is "cannot be
             // read", unlike the removed splash template, which "is missing".
             WriteFile(at / "gui/panels/Panel_prelogin.json", "{\"name\": ");
             return at;
         },
         "the template gui/panels/Panel_prelogin cannot be read"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path root = cases[i].make(dir.path() / ("case" + std::to_string(i)));
        const auto faults = FaultsUnder(root);
        // Ends the test on an empty list, since faults[0] is read next.
        ASSERT_FALSE(faults.empty()) << cases[i].name;
        // Compares only the opening of the first fault; further faults and the rest of the message
        // may vary. A message shorter than the expected opening gives a shorter substr and fails.
        EXPECT_EQ(faults[0].substr(0, cases[i].fault.size()), cases[i].fault) << cases[i].name << ": " << faults[0];
    }
}

TEST_F(StartupCheckTest, TheFaultsAreShownOnScreenInPlainText)
{
    app.ShowStartupFaults({"the resources folder /nowhere does not exist"});
    for (int frame = 0; frame < 3; ++frame)
        engine.Frame(1.0 / 30.0);
    const auto labels = engine::GameObject::FindObjectsOfType<engine::UILabel>();
    // Heading and fault share one label, and with the app not booted no other label may exist. The
    // count is asserted because labels[0] is read next.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), "The game cannot start:\n- the resources folder /nowhere does not exist");
}

TEST(ClientExecutable, MissingResourcesAreLoggedAndTheExitIsNonZero)
{
    testing_support::TempDir dir;
    fs::create_directories(dir.path() / "empty");
    const auto errors = dir.path() / "errors.txt";
    // The assignments in front hold for this one run. Standard output is dropped and standard
    // error kept, where the message is looked for. Paths stand in single quotes, so they must not
    // contain one.
    const std::string command = "SDL_AUDIODRIVER=dummy TACTICS_RESOURCES='" + (dir.path() / "empty").string() + "' '" +
                                std::string(TACTICS_BIN_DIR) + "/client' --headless --frames 5 >/dev/null 2>'" +
                                errors.string() + "'";
    // std::system returns the shell's status in a platform's own form, so only non-zero is asked
    // for. A crash would satisfy that too, hence the check of the message.
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(ReadFile(errors).find("client: cannot start: the resources folder " + (dir.path() / "empty").string() +
                                    " is empty"),
              std::string::npos)
        << ReadFile(errors);
}

// The fault is drawn, not only logged: the screenshot of each broken start
// differs from the plain background in more than 1% of its pixels (the
// label used to sit outside any panel, and the screen stayed black).
TEST(ClientExecutable, EachStartupFaultIsDrawnOnTheScreenshotAndTheExitIsNonZero)
{
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        fs::path removed;  // empty: the whole folder is empty
    };
    for (const Case& c : std::vector<Case>{{"no design bundle", "asset/design/en.bundle"},
                                           {"no pre-login template", "gui/panels/Panel_prelogin.json"},
                                           {"an empty resources folder", {}}}) {
        SCOPED_TRACE(c.name);
        const fs::path root = dir.path() / c.name;
        if (c.removed.empty())
            fs::create_directories(root);
        else
            MirrorResources(root, c.removed);
        const fs::path shot = dir.path() / (std::string(c.name) + ".png");
        // The case names hold spaces, so the quotes around the paths are needed. The data folder
        // lies in the temporary folder too, which keeps the runs away from a player's own
        // settings.
        const std::string command = "SDL_AUDIODRIVER=dummy TACTICS_DATA_DIR='" + (dir.path() / "data").string() +
                                    "' TACTICS_RESOURCES='" + root.string() + "' '" + std::string(TACTICS_BIN_DIR) +
                                    "/client' --headless --frames 60 --screenshot '" + shot.string() +
                                    "' >/dev/null 2>&1";
        // The client has to do both: end with a failure and still write the screenshot read below.
        EXPECT_NE(std::system(command.c_str()), 0);
        const auto image = engine::Image::LoadPng(shot);
        ASSERT_TRUE(image);
        // The corner pixel stands for the background, so the count relies on the text not covering
        // it.
        const engine::Color background = image->GetPixel(0, 0);
        int differing = 0;
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x) {
                const engine::Color pixel = image->GetPixel(x, y);
                // The three channel differences are summed before the comparison: 0.03 in each
                // gives 0.09 and does not count, 0.04 in each gives 0.12 and does.
                if (std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g) +
                        std::abs(pixel.b - background.b) > 0.1f)
                    ++differing;
            }
        // For an image of 1280 by 720, 921600 pixels, more than 9216 must differ.
        EXPECT_GT(differing, image->Width() * image->Height() / 100) << "the fault's text is on the screen";
    }
}

#ifdef TACTICS_DEVELOPMENT
// Turns the macro into a value, so the help test can use it in an expression.
constexpr bool DevelopmentBuild = true;
#else
constexpr bool DevelopmentBuild = false;
#endif

// `client --help` names every flag the command line takes in this build, and
// only those (the development flags in development builds).
TEST(ClientExecutable, HelpListsEveryFlagOfTheBuild)
{
    testing_support::TempDir dir;
    const fs::path out = dir.path() / "help.txt";
    const std::string client = std::string(TACTICS_BIN_DIR) + "/client";
    ASSERT_EQ(std::system(("'" + client + "' --help >'" + out.string() + "' 2>&1").c_str()), 0);
    const std::string help = ReadFile(out);
    // The flags are the `arg == "--name"` tests of the client's parser.
    const std::string source = ReadFile(fs::path(TACTICS_CONTENT_DIR).parent_path() / "src" / "client" / "main.cpp");
    // The scan starts at the parser, so similar comparisons earlier in the source are not taken
    // for flags.
    const std::size_t parser = source.find("bool Parse(");
    ASSERT_NE(parser, std::string::npos);
    // Group 1 is the flag's name: arg == "--frames" gives --frames. A name with a digit or a
    // capital does not match and would go unchecked.
    const std::regex flag(R"re(arg == "(--[a-z-]+)")re");
    bool development = false;
    int flags = 0;
    std::istringstream lines(source.substr(parser));
    for (std::string line; std::getline(lines, line);) {
        // Follows whether the current line is in a development block. The next #endif of whatever
        // kind ends it, so conditional blocks must not be nested in the parser.
        if (line.find("#ifdef TACTICS_DEVELOPMENT") != std::string::npos) development = true;
        if (line.find("#endif") != std::string::npos) development = false;
        if (line.rfind("}", 0) == 0) break;  // the parser's end
        std::smatch match;
        if (!std::regex_search(line, match, flag)) continue;
        ++flags;
        const std::string name = match[1];
        // A development flag must be absent from the help of other builds: there `listed` is
        // false, and finding the name fails the test. The spaces around the name keep a longer
        // flag from passing for a shorter one.
        const bool listed = DevelopmentBuild || !development;
        EXPECT_EQ(help.find("  " + name + " ") != std::string::npos, listed) << name << "\n" << help;
    }
    // Without a minimum, a pattern that no longer fits the parser's source would find no flags,
    // and the loop would pass with nothing compared.
    EXPECT_GE(flags, 9);
}

// Runs without --headless and takes the display variables out of the environment, so a desktop
// session running the tests does not lend the client its screen.
TEST(ClientExecutable, AWindowWithoutADisplayIsRefused)
{
    testing_support::TempDir dir;
    const auto errors = dir.path() / "errors.txt";
    // The video libraries keep allocations to the end; sanitizer builds are
    // not to count them as the client's leaks.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "
                                "SDL_AUDIODRIVER=dummy '" +
                                std::string(TACTICS_BIN_DIR) + "/client' --frames 5 >/dev/null 2>'" + errors.string() +
                                "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(ReadFile(errors).find("there is no display"), std::string::npos) << ReadFile(errors);
}

TEST(ServerAddress, HostAndPortAreCheckedWhenParsed)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    // The accepted ports include both ends of the range, 1 and 65535, and the refused ones their
    // neighbours 0 and 65536. Brackets set an IPv6 host apart from its port and are not part of
    // the parsed host.
    for (const Case& c : std::vector<Case>{{"127.0.0.1:4000", true, "127.0.0.1", 4000},
                                           {"game.example:1", true, "game.example", 1},
                                           {"[::1]:65535", true, "::1", 65535},
                                           {"localhost", false, "", 0},
                                           {":4000", false, "", 0},
                                           {"host:0", false, "", 0},
                                           {"host:65536", false, "", 0},
                                           {"host:-1", false, "", 0},
                                           {"host:80x", false, "", 0},
                                           {"host:", false, "", 0},
                                           {"my host:80", false, "", 0}}) {
        std::string error;
        const auto address = game::ServerAddress::Parse(c.text, error);
        EXPECT_EQ(address.has_value(), c.ok) << c.text;
        // Follows what was parsed, not what was expected, so a wrongly refused address is reported
        // above and not dereferenced.
        if (address) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    const std::string client = std::string(TACTICS_BIN_DIR) + "/client";
    // The same rule through the command line: port 0 makes the client itself end with a failure.
    EXPECT_NE(std::system(("'" + client + "' --headless --frames 1 --server host:0 >/dev/null 2>&1").c_str()), 0);
}

} // namespace
