/*
 * Drives the console through its static functions and compares the text it returns with the lines
 * its output listener receives. Commands, match results and history live behind those static calls
 * and outlast a single test, so both fixtures clear them before and after each one. A test that
 * expects log lines also needs a live Console object, and lines from other threads need its Update
 * call. Further down, the shake binding runs on stepped time with plain callbacks, and the view is
 * fed key events frame by frame.
 */
#include "core/Console.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/ClientPrefs.h"
#include "core/ConsoleUIBinding.h"
#include "core/HighPerformanceCommand.h"
#include "core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/PreferencesStore.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        Console::ClearAll();
        // The listener captures this, so TearDown has to remove it before the fixture and its
        // output vector go away.
        outputId = Console::OnOutput().Add([this](const std::string& line) { output.push_back(line); });
    }
    void TearDown() override
    {
        Console::OnOutput().Remove(outputId);
        Console::ClearAll();
    }
    // Returns the whole line it was given, so a test can see that a command receives its own name
    // too: "say hello there" gives "echo:say hello there".
    static ConsoleResult Echo(const std::string& line) { return ConsoleResult::Ok("echo:" + line); }

    std::vector<std::string> output;
    engine::ListenerList<const std::string&>::Id outputId = 0;
};

TEST_F(ConsoleTest, RegisteringTwiceKeepsTheSecondAndEmptyNamesAreRefused)
{
    Console console;
    EXPECT_TRUE(Console::AddCommand("say", "first", Echo, "h"));
    EXPECT_TRUE(Console::AddCommand("say", "second", [](const std::string&) { return ConsoleResult::Ok("2"); }, "h"));
    EXPECT_FALSE(Console::AddCommand("", "none", Echo, "h"));
    EXPECT_EQ(Console::Eval("say x"), "2");
    EXPECT_TRUE(console.RemoveCommand("say"));
    // The second removal fails, which shows that the replaced registration was not kept underneath
    // the newer one.
    EXPECT_FALSE(console.RemoveCommand("say"));
}

TEST_F(ConsoleTest, EvalEchoesTheLineAndReportsInvalidAndUnknownCommands)
{
    Console console;
    EXPECT_EQ(Console::Eval(""), "[58ACFA]Invalid command[-]");
    EXPECT_EQ(Console::Eval("nosuch x"), "[58ACFA]Command not found[-]");
    Console::AddCommand("say", "d", Echo, "h");
    EXPECT_EQ(Console::Eval("say hello there"), "echo:say hello there");
    // Each Eval prints two lines, the input echoed after "> " and then the result, even when the
    // input is empty. Three calls therefore make the six lines compared below.
    const std::vector<std::string> expected = {
        "> [AADDFF][-]",
        "[58ACFA]Invalid command[-]",
        "> [AADDFF]nosuch x[-]",
        "[58ACFA]Command not found[-]",
        "> [AADDFF]say hello there[-]",
        "echo:say hello there",
    };
    EXPECT_EQ(std::vector<std::string>(output.end() - 6, output.end()), expected);
}

TEST_F(ConsoleTest, AFailingCommandPrintsTheExceptionPrefixAndTheConsoleGoesOn)
{
    Console console;
    Console::AddCommand("bad", "d", [](const std::string&) { return ConsoleResult::Fail("no target"); }, "h");
    // The return type must be spelled out: a lambda that only throws would be deduced as returning
    // void and would not fit a command's signature.
    Console::AddCommand("throws", "d", [](const std::string&) -> ConsoleResult { throw std::runtime_error("boom"); }, "h");
    EXPECT_EQ(Console::Eval("bad"), "[FF4D18]EXCEPTION [-]no target");
    EXPECT_EQ(Console::Eval("throws"), "[FF4D18]EXCEPTION [-]boom");
    Console::AddCommand("ok", "d", Echo, "h");
    EXPECT_EQ(Console::Eval("ok"), "echo:ok");
}

TEST_F(ConsoleTest, CompletionFallsBackToShorterPrefixes)
{
    Console::AddCommand("hpm", "High Performance Mode", Echo, "h");
    Console::AddCommand("help", "list commands", Echo, "h");
    Console::AddCommand("heal", "heal a unit", Echo, "h");
    // No command starts with "hx", so the match falls back to "h" with length 1 and finds all
    // three, listed in the order they were added rather than by name.
    Console::CollectMatchCommand("hx");
    EXPECT_EQ(Console::maxMatchedCommandLength(), 1);
    EXPECT_EQ(Console::firstMatchedCommand(), "hpm");
    EXPECT_EQ(Console::GetMatchedCommandsAsText(), "hpm High Performance Mode\nhelp list commands\nheal heal a unit\n");
    Console::CollectMatchCommand("he");
    EXPECT_EQ(Console::maxMatchedCommandLength(), 2);
    EXPECT_EQ(Console::GetMatchedCommandsAsText(), "help list commands\nheal heal a unit\n");
    // When not even the first letter matches, the length is 0 and the list is empty; falling back
    // to the empty prefix does not offer every command.
    Console::CollectMatchCommand("z");
    EXPECT_EQ(Console::maxMatchedCommandLength(), 0);
    EXPECT_EQ(Console::GetMatchedCommandsAsText(), "");
    Console::CollectMatchCommand("");
    EXPECT_EQ(Console::firstMatchedCommand(), "");
}

TEST_F(ConsoleTest, HistoryWalksBothWaysAndWraps)
{
    EXPECT_EQ(Console::GetPreviousHistory(), "");
    // The repeated "b" and the empty entry are not stored, which leaves a, b, c. Walking back
    // gives c, b, a and then wraps to c.
    for (const char* entry : {"a", "b", "b", "c", ""}) {
        Console::AddHistory(entry);
    }
    EXPECT_EQ(Console::GetPreviousHistory(), "c");
    EXPECT_EQ(Console::GetPreviousHistory(), "b");
    EXPECT_EQ(Console::GetPreviousHistory(), "a");
    EXPECT_EQ(Console::GetPreviousHistory(), "c");
    // After a reset, walking forward begins at the oldest entry, just as walking back begins at
    // the newest.
    Console::resetHistoryPosition();
    EXPECT_EQ(Console::GetNextHistory(), "a");
    EXPECT_EQ(Console::GetNextHistory(), "b");
    EXPECT_EQ(Console::GetNextHistory(), "c");
    EXPECT_EQ(Console::GetNextHistory(), "a");
}

TEST_F(ConsoleTest, ParametersFollowTheRootWord)
{
    // Spaces around the parameters are trimmed while those between them stay. A line shorter than
    // the root word gives an empty string.
    EXPECT_EQ(Console::ExtractParameters("give  gold 50 ", "give"), "gold 50");
    EXPECT_EQ(Console::ExtractParameters("give", "give"), "");
    EXPECT_EQ(Console::ExtractParameters("gi", "give"), "");
}

TEST_F(ConsoleTest, LogLinesArrivePrefixedInTheirLevelColour)
{
    // Lines logged on the main thread reach the output at once, without an Update call.
    Console console;
    engine::Log::Warning("x");
    engine::Log::Error("e");
    engine::Log::Info("i");
    EXPECT_EQ(output, (std::vector<std::string>{"[FFDE24]WARN  [-]x", "[F80FFB]ERROR [-]e", "[29FF57]DEBUG [-]i"}));
}

TEST_F(ConsoleTest, LinesOfOtherThreadsReachTheConsoleOnlyWhenAskedForAndOnTheMainLoop)
{
    {
        Console mainOnly;
        // Joining first guarantees that the line has been logged before Update runs, so the empty
        // output means it was left out and not merely late.
        std::thread([] { engine::Log::Warning("worker line"); }).join();
        mainOnly.Update();
        EXPECT_TRUE(output.empty());
    }
    Console::Settings settings;
    settings.includeThreadedLogs = true;
    Console all(settings);
    std::thread([] { engine::Log::Warning("worker line"); }).join();
    EXPECT_TRUE(output.empty()) << "printed on the worker thread";
    // Update hands over the waiting line on the calling thread, so output is never written from
    // the worker.
    all.Update();
    EXPECT_EQ(output, (std::vector<std::string>{"[FFDE24]WARN  [-]worker line"}));
}

TEST_F(ConsoleTest, ServerCommandsAreRegisteredFromTheGameMasterList)
{
    const std::vector<std::uint8_t> message = {
        0x02,                                      // two commands
        0x00, 0x04, 0x00, 'g', 'o', 'l', 'd', 0x05, 0x00, 'a', 'd', 'd', ' ', 'g',
        0x07, 0x03, 0x00, 'l', 'v', 'l', 0x00, 0x00,
    };
    std::vector<std::string> sent;
    // The sender refers to the local vector, so these commands must not run after the test body
    // ends; ClearAll in TearDown drops them.
    ASSERT_TRUE(Console::AddServerCommands(message, [&](const std::string& line) { sent.push_back(line); }));
    Console console;
    // A server command passes the full typed line to the sender and also returns it as its result.
    EXPECT_EQ(Console::Eval("gold 100"), "gold 100");
    EXPECT_EQ(Console::Eval("lvl"), "lvl");
    EXPECT_EQ(sent, (std::vector<std::string>{"gold 100", "lvl"}));
    Console::CollectMatchCommand("g");
    EXPECT_EQ(Console::GetMatchedCommandsAsText(), "gold add g\n");

    // A message that breaks off part way returns false, yet commands read before the break stay
    // registered, here "ok".
    const std::vector<std::uint8_t> cut = {0x03, 0x00, 0x02, 0x00, 'o', 'k', 0x00, 0x00, 0x00, 0x09, 0x00, 'x'};
    EXPECT_FALSE(Console::AddServerCommands(cut, nullptr));
    EXPECT_TRUE(Console::HasCommand("ok"));
    EXPECT_FALSE(Console::AddServerCommands({}, nullptr));
}

TEST_F(ConsoleTest, TheHighPerformanceCommandSwitchesTheSetting)
{
    testing_support::TempDir dir;
    auto store = engine::PreferencesStore::Open(dir.path() / "p.sqlite");
    ClientPrefs::Attach(store.get(), nullptr);
    Console console;
    HighPerformanceCommand::Register();
    EXPECT_EQ(Console::Eval("HPM on"), Console::CommandNotFoundString()) << "names are case-sensitive";
    // Unlike the command name, the argument ignores case, and the reply is in lower case. A
    // missing or unknown argument changes nothing and reports the current state.
    EXPECT_EQ(Console::Eval("hpm ON"), "hpm on");
    EXPECT_TRUE(ClientPrefs::HighPerformanceMode());
    EXPECT_EQ(Console::Eval("hpm"), "Current HighPerformanceMode = On");
    EXPECT_EQ(Console::Eval("hpm off"), "hpm off");
    EXPECT_EQ(Console::Eval("hpm what"), "Current HighPerformanceMode = Off");
    // ClientPrefs was given a raw pointer, so it is detached before the store is destroyed at the
    // end of the scope.
    ClientPrefs::Attach(nullptr, nullptr);
}

TEST(ConsoleUIBinding, AShakeTogglesTheWindowThenWaitsOutItsLock)
{
    engine::Time::Reset();
    bool visible = true;
    bool typing = false;
    int toggles = 0;
    ConsoleUIBinding binding({[&](bool v) { visible = v; ++toggles; }, [&] { return visible; }, [&] { return typing; }});
    const glm::vec3 rest(0.0f, -1.0f, 0.0f);
    const glm::vec3 jolt(2.0f, -1.0f, 0.0f);
    binding.Start(rest, true);
    EXPECT_FALSE(visible);
    // Start has already hidden the window through the setter, which counts its calls, so the count
    // begins again here.
    toggles = 0;
    for (int i = 0; i < 30; ++i) {
        testing_support::stepFrames(1, 1.0 / 60);
        binding.Update(rest);
    }
    EXPECT_EQ(toggles, 0) << "a phone at rest";
    binding.Update(jolt);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(binding.IsLocked());
    testing_support::stepFrames(30, 0.01);  // 0.3 s later: still locked
    binding.Update(jolt);
    EXPECT_EQ(toggles, 1);
    // With the 0.3 s before, 0.61 s have now passed since the first jolt, and the lock has run
    // out.
    testing_support::stepFrames(31, 0.01);
    binding.Update(jolt);
    EXPECT_EQ(toggles, 2);
    EXPECT_FALSE(visible);
    testing_support::stepFrames(61, 0.01);
    typing = true;
    // The earlier lock has expired, so the lock checked below comes from this shake: one ignored
    // during typing still starts the wait.
    binding.Update(glm::vec3(-3.0f, -1.0f, 0.0f));
    EXPECT_EQ(toggles, 2) << "not while a text input has focus";
    EXPECT_TRUE(binding.IsLocked());
}

} // namespace
} // namespace game

#include "core/ConsoleView.h"
#include "engine/core/Input.h"

namespace game {
namespace {

class ConsoleViewTest : public testing::Test {
protected:
    void SetUp() override { Console::ClearAll(); }
    void TearDown() override { Console::ClearAll(); }
    // Plays one key stroke. BeginFrame has to follow Push for the view to see the key in that
    // frame, and the release gets a frame of its own so that the next press counts as new.
    void Press(engine::KeyCode key)
    {
        input.Push(engine::InputEvent::KeyDown(key));
        input.BeginFrame();
        view.HandleKeys(input);
        input.Push(engine::InputEvent::KeyUp(key));
        input.BeginFrame();
    }

    Console console;
    ConsoleView view;
    engine::Input input;
};

TEST_F(ConsoleViewTest, TypingShowsCandidatesAndKeepsThemWhenNothingMatches)
{
    Console::AddCommand("help", "list commands", [](const std::string&) { return ConsoleResult::Ok("h"); }, "h");
    view.OnInputChanged("he");
    EXPECT_EQ(view.CandidateText(), "help list commands\n");
    // The console itself has no match for "z", but the view keeps its last candidates; only an
    // empty input clears them.
    view.OnInputChanged("z");
    EXPECT_EQ(view.CandidateText(), "help list commands\n");
    view.OnInputChanged("");
    EXPECT_EQ(view.CandidateText(), "");
}

TEST_F(ConsoleViewTest, KeysSubmitCompleteAndWalkTheHistory)
{
    Console::AddCommand("say", "d", [](const std::string& line) { return ConsoleResult::Ok("said " + line); }, "h");
    view.OnInputChanged("sa");
    Press(engine::KeyCode::Tab);
    EXPECT_EQ(view.InputText(), "say");
    view.OnInput();
    EXPECT_EQ(view.InputText(), "");
    ASSERT_GE(view.Lines().size(), 2u);
    EXPECT_EQ(view.Lines().back(), "said say");
    view.OnInputChanged("say again");
    view.OnInput();
    Press(engine::KeyCode::UpArrow);
    EXPECT_EQ(view.InputText(), "say again");
    Press(engine::KeyCode::UpArrow);
    EXPECT_EQ(view.InputText(), "say");
    // Showing the view also resets the history position. The walk stood at "say", so without the
    // reset the down key would give "say again" instead of the oldest entry.
    view.OnShown();
    EXPECT_EQ(view.InputText(), "");
    Press(engine::KeyCode::DownArrow);
    EXPECT_EQ(view.InputText(), "say");
    view.OnInputChanged("");
    view.OnInput();
    EXPECT_EQ(view.Lines().back(), "said say again") << "an empty input submits nothing";
}

} // namespace
} // namespace game
