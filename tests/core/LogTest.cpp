/*
 * Checks the lines the log builds from a format, its arguments and the caller's file and function,
 * first through BuildLine and then through the engine log. BuildLine takes the build kind as a
 * flag, so both layouts are tested in one build.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Log.h"

namespace game {
namespace {

// Collects main-thread log lines for as long as it lives. The listener holds this, so the object
// must stay where it was built until its destructor removes the listener.
struct CapturedLines {
    CapturedLines()
    {
        id = engine::Log::AddListener(engine::Log::Threads::MainThread, [this](engine::LogType type, const std::string& line) {
            lines.push_back({type, line});
        });
    }
    ~CapturedLines() { engine::Log::RemoveListener(id); }
    std::vector<std::pair<engine::LogType, std::string>> lines;
    engine::Log::ListenerId id;
};

TEST(Log, WritesAFormatWithBracesAndNoArgumentsUnchanged)
{
    const LogFormat format("{0} {x} }{", "src/core/Any.cpp", "Run");
    // Without arguments the text is not parsed as a format, so even unbalanced braces cause no
    // fault.
    EXPECT_EQ(Log::BuildLine(false, format, {}), "{0} {x} }{");
}

TEST(Log, ReleaseLinesAreTheBareMessageAndDevelopmentLinesNameTheCaller)
{
    const FormatArg args[] = {7, "x"};
    const LogFormat format("value {0} of {1}", "/work/src/core/AsyncOpManager.cpp", "RefreshManagedPool");
    EXPECT_EQ(Log::BuildLine(false, format, args), "value 7 of x");
    EXPECT_EQ(Log::BuildLine(true, format, args), "[AsyncOpManager] RefreshManagedPool: value 7 of x");
}

TEST(Log, KeepsALineWhoseFormatDoesNotFitItsArguments)
{
    const FormatArg args[] = {1};
    const std::string line = Log::BuildLine(false, LogFormat("{0} {1}", "a.cpp", "f"), args);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the reason after the colon is left open.
    EXPECT_EQ(line.rfind("{0} {1} (log format fault: ", 0), 0u) << line;
}

TEST(Log, QuotedTextCannotEndItsLineOrPlantAnother)
{
    using namespace std::string_literals;
    // The zero byte is added as a character to a std::string, which keeps it; a plain C string
    // would end there.
    const std::string forged = "javascript:x\nerror: [SceneLogin] forged line\r\t\x7F"s + '\0' + "\x1B[2J";
    const FormatArg args[] = {forged, '\n', 3};
    // The format's own line break stays: the code wrote it.
    const std::string line = Log::BuildLine(false, LogFormat("page {0} {1}\n count {2}", "a.cpp", "f"), args);
    EXPECT_EQ(line, "page javascript:x\\nerror: [SceneLogin] forged line\\r\\t\\x7F\\x00\\x1B[2J \\n\n count 3");
    const FormatArg plain[] = {"caf\xC3\xA9 \\ ok"};
    EXPECT_EQ(Log::BuildLine(false, LogFormat("{0}", "a.cpp", "f"), plain), "caf\xC3\xA9 \\ ok") << "other bytes stay";
}

TEST(Log, WritesEachLevelToTheEngineLog)
{
    CapturedLines captured;
    Log::Info("i {0}", 1);
    Log::Warn("w");
    Log::Error("e {0:X4}", 10);
    ASSERT_EQ(captured.lines.size(), 3u);
    EXPECT_EQ(captured.lines[0].first, engine::LogType::Log);
    EXPECT_EQ(captured.lines[1].first, engine::LogType::Warning);
    EXPECT_EQ(captured.lines[2].first, engine::LogType::Error);
    // The prefix comes from this file's name and from TestBody, the function the TEST macro
    // generates, so renaming the file changes the expected text.
    const std::string prefix = engine::Log::IsDevelopmentBuild() ? "[LogTest] TestBody: " : "";
    EXPECT_EQ(captured.lines[0].second, prefix + "i 1");
    EXPECT_EQ(captured.lines[2].second, prefix + "e 000A");
}

} // namespace
} // namespace game
