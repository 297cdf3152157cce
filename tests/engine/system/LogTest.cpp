/*
 * Checks who hears a logged line: a listener is added with a thread scope, gets lines until its id
 * is removed, and may remove itself from inside its own call.
 */
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(EngineLog, MainThreadListenersHearOnlyMainThreadLinesWhileAllThreadListenersHearEvery)
{
    std::vector<std::string> mainLines;
    std::vector<std::string> allLines;
    const auto mainId = Log::AddListener(Log::Threads::MainThread,
                                         [&](LogType, const std::string& line) { mainLines.push_back(line); });
    const auto allId = Log::AddListener(Log::Threads::AllThreads,
                                        [&](LogType, const std::string& line) { allLines.push_back(line); });
    Log::Info("from main");
    std::thread worker([] { Log::Warning("from worker"); });
    // Joined before the listeners are removed, so the worker's line has been logged by then and
    // the vectors are no longer shared.
    worker.join();
    EXPECT_TRUE(Log::RemoveListener(mainId));
    EXPECT_TRUE(Log::RemoveListener(allId));
    // An id works once; removing it again reports false.
    EXPECT_FALSE(Log::RemoveListener(allId));
    Log::Info("after removal");

    EXPECT_EQ(mainLines, (std::vector<std::string>{"from main"}));
    EXPECT_EQ(allLines, (std::vector<std::string>{"from main", "from worker"}));
}

TEST(EngineLog, AListenerMayRemoveItselfWhileALineIsDelivered)
{
    int calls = 0;
    // Declared ahead of AddListener because the listener captures it by reference and needs the
    // assigned value when the first line arrives.
    Log::ListenerId id = 0;
    id = Log::AddListener(Log::Threads::MainThread, [&](LogType, const std::string&) {
        ++calls;
        Log::RemoveListener(id);
    });
    Log::Error("one");
    Log::Error("two");
    EXPECT_EQ(calls, 1);
}

TEST(EngineLog, TheDevelopmentFlagFollowsTheBuild)
{
#ifdef TACTICS_DEVELOPMENT
    EXPECT_TRUE(Log::IsDevelopmentBuild());
#else
    EXPECT_FALSE(Log::IsDevelopmentBuild());
#endif
}

} // namespace
} // namespace engine
