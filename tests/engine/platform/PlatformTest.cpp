/*
 * Checks three platform services: the crash reporter, the filter for external web addresses, and
 * the cursor state. The crash test forks, since the signal has to end a real process while the
 * parent stays to read the report. The reporter and the cursor change state of the whole process,
 * so the tests that touch it here put it back.
 */
#include "engine/platform/CrashReporter.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/ExternalUrl.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(CrashReporterTest, AFatalSignalWritesAReportAndTheProcessStillDies) {
    if (engine::CrashReporter::LeavesSignalsToSanitizer) GTEST_SKIP() << "the sanitizer's handlers report this build's crashes";
    testing_support::TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Installed in the child only, so the parent's signal handlers stay as they were.
        engine::CrashReporter::Install(dir.path());
        std::raise(SIGSEGV);
        // _exit skips exit handlers and destructors; a child that got here must not finish the
        // parent's test run or remove the shared folder.
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the crash is not swallowed";
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    int reports = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++reports;
        // rfind with position 0 tests for a prefix: the file name must begin with "crash-", the
        // child's process id and a dash.
        EXPECT_EQ(entry.path().filename().string().rfind("crash-" + std::to_string(child) + "-", 0), 0u);
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("signal: SIGSEGV"), std::string::npos);
        EXPECT_NE(text.str().find("back trace:"), std::string::npos);
    }
    EXPECT_EQ(reports, 1);
}

TEST(CrashReporterTest, ASanitizerBuildKeepsTheSanitizersHandlers) {
    testing_support::TempDir dir;
    struct sigaction before {};
    ::sigaction(SIGSEGV, nullptr, &before);
    // Succeeds in both kinds of build. In a sanitizer build it leaves the SIGSEGV handler alone
    // and IsInstalled stays false; otherwise the handler changes and IsInstalled is true.
    ASSERT_TRUE(engine::CrashReporter::Install(dir.path()));
    struct sigaction after {};
    ::sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(engine::CrashReporter::IsInstalled(), !engine::CrashReporter::LeavesSignalsToSanitizer);
    EXPECT_EQ(after.sa_handler == before.sa_handler, engine::CrashReporter::LeavesSignalsToSanitizer);
    engine::CrashReporter::Uninstall();
    struct sigaction restored {};
    ::sigaction(SIGSEGV, nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, before.sa_handler);
}

TEST(CrashReporterTest, AFolderThatCannotBeMadeIsRefused) {
    testing_support::TempDir dir;
    // The temporary stream closes at the end of the statement, so a regular file exists where
    // Install would need a folder.
    std::ofstream(dir.path() / "file") << "x";
    EXPECT_FALSE(engine::CrashReporter::Install(dir.path() / "file" / "below"));
}

TEST(ExternalUrlTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool safe;
    };
    // Accepted are http and https in either case, with a host and without spaces or line breaks.
    // Other schemes, a missing scheme and an empty host are refused.
    const Case cases[] = {
        {"https://example.com/news?id=3", true},
        {"HTTP://example.com", true},
        {"http://example.com:8080/path", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https:///nohost", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nrm -rf", false},
        {"", false},
        {"example.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ExternalUrl::IsSafeToOpen(c.url), c.safe) << c.url;
    // Tried only with a refused address, so the test starts no browser.
    EXPECT_FALSE(engine::ExternalUrl::Open("file:///etc/passwd"));
}

TEST(CursorTest, KeepsItsStateWithoutAWindow) {
    engine::Cursor::SetVisible(false);
    engine::Cursor::SetShape(engine::Cursor::Shape::Hand);
    EXPECT_FALSE(engine::Cursor::IsVisible());
    EXPECT_EQ(engine::Cursor::GetShape(), engine::Cursor::Shape::Hand);
    // Back to the visible arrow for whatever test runs next.
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetShape(engine::Cursor::Shape::Arrow);
    EXPECT_TRUE(engine::Cursor::IsVisible());
}

} // namespace
