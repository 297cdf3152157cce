/*
 * Covers the SQLite-backed preferences store on real files in temporary folders: typed values,
 * fallbacks, two stores on one file, and recovery. Open refuses a bad file and gives a reason in
 * the error string, while OpenOrRebuild moves a damaged one aside and starts empty. Reading
 * through a newly opened store is the proof that a write reached the file, so writing stores are
 * closed in inner scopes first. The last test forks a writer and kills it to show that reported
 * commits survive.
 */
#include "engine/system/PreferencesStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <sqlite3.h>

namespace engine {
namespace {

using testing_support::TempDir;

TEST(PreferencesStore, KeepsTypedValuesAcrossAReopen)
{
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        auto store = PreferencesStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetInt("count", -123456));
        EXPECT_TRUE(store->SetFloat("volume", 0.35f));
        // The explicit length keeps the bytes after the embedded null, where a plain literal would
        // end at "a". The quote and the SQL text must come back as data.
        EXPECT_TRUE(store->SetString("name", std::string("a\0b \xE4\xBD\xA0 '; DROP TABLE prefs; --", 30)));
        EXPECT_TRUE(store->SetInt("gone", 1));
        EXPECT_TRUE(store->DeleteKey("gone"));
    }
    auto store = PreferencesStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("count"), -123456);
    EXPECT_EQ(store->GetFloat("volume"), 0.35f);
    EXPECT_EQ(store->GetString("name"), std::string("a\0b \xE4\xBD\xA0 '; DROP TABLE prefs; --", 30));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->TypeOf("volume"), PreferencesStore::ValueType::Float);
}

TEST(PreferencesStore, AbsentKeysAndKeysOfAnotherTypeGiveTheFallback)
{
    TempDir dir;
    auto store = PreferencesStore::Open(dir.path() / "prefs.sqlite");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("none", 7), 7);
    EXPECT_EQ(store->GetString("none", "x"), "x");
    store->SetString("text", "12");
    // The stored text "12" is not converted to a number; a read as another type gives the caller's
    // fallback.
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetFloat("text", 2.5f), 2.5f);
    // Writing an int under the same key replaces both value and type, so from here on the string
    // read is the one that falls back.
    store->SetInt("text", 12);
    EXPECT_EQ(store->GetInt("text"), 12);
    EXPECT_EQ(store->GetString("text", "none"), "none");
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("text"));
    EXPECT_TRUE(store->Save());
}

TEST(PreferencesStore, ReadsLeaveNothingOpenThatHoldsBackAnotherWriterOrASave)
{
    // Statements are kept between calls; a read that left its statement
    // stepped would pin an old snapshot of the file.
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    auto reader = PreferencesStore::Open(file);
    auto writer = PreferencesStore::Open(file);
    ASSERT_TRUE(reader && writer);
    for (int value = 1; value <= 3; ++value) {
        ASSERT_TRUE(writer->SetInt("count", value));
        // The reader must see each commit of the other store at once, so it may not answer from
        // values it read in an earlier round.
        EXPECT_EQ(reader->GetInt("count"), value);
        EXPECT_EQ(reader->TypeOf("count"), PreferencesStore::ValueType::Int);
        EXPECT_TRUE(reader->Save());
    }
    ASSERT_TRUE(writer->DeleteKey("count"));
    EXPECT_FALSE(reader->HasKey("count"));
    EXPECT_EQ(reader->GetInt("count", -1), -1);
}

TEST(PreferencesStore, AFileThatIsNoStoreIsRefusedWithAReason)
{
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    std::ofstream(file) << "this is not a database, just some text that fills more than a header would";
    std::string error;
    EXPECT_FALSE(PreferencesStore::Open(file, &error));
    EXPECT_FALSE(error.empty());
    // Open does not create missing parent folders; it fails.
    EXPECT_FALSE(PreferencesStore::Open(dir.path() / "missing" / "folder" / "prefs.sqlite", &error));
}

// What the client finds in its data folder after a crash of the disk, a
// restore from elsewhere or another program's file: each is moved aside once,
// with one error line, and the settings start afresh and are kept again.
TEST(PreferencesStore, AStoreThatIsDamagedOrOfAnotherSchemaIsMovedAsideAndStartedAfresh)
{
    struct Case {
        const char* name;
        // Puts a bad file at the given path before the store is opened.
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const std::vector<Case> cases{
        {"text", [](const std::filesystem::path& file) { std::ofstream(file) << std::string(4096, 'x'); }},
        {"another schema",
         [](const std::filesystem::path& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
             // This is a valid SQLite database, so only a look at its columns can tell that it is
             // not a preferences file.
             ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
        {"damaged pages",
         [](const std::filesystem::path& file) {
             {
                 auto store = PreferencesStore::Open(file);
                 ASSERT_TRUE(store);
                 // 400 values of 100 bytes come to 40,000 bytes, enough for the table to spread
                 // over the pages that are overwritten below.
                 for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
                 store->Save();
             }
             // A write-ahead log left behind could supply good copies of the pages and hide the
             // damage.
             std::filesystem::remove(file.string() + "-wal");
             std::filesystem::remove(file.string() + "-shm");
             // Past the header: the pages of the table.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // Opened for both reading and writing, the file is not truncated. The noise covers
             // bytes 4104 to 12295, while the database header at the start stays intact, so the
             // file still looks like SQLite.
             bytes.seekp(4096 + 8);
             const std::string noise(8192, '\xA5');
             bytes.write(noise.data(), static_cast<std::streamsize>(noise.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.path() / "preferences.sqlite";
        c.spoil(file);
        std::string error;
        EXPECT_FALSE(PreferencesStore::Open(file, &error)) << "a plain open still refuses it";
        // The capture begins after the plain open, so the count below covers OpenOrRebuild and the
        // writes that follow it.
        testing_support::LogCapture log;
        {
            auto store = PreferencesStore::OpenOrRebuild(file, &error);
            ASSERT_TRUE(store) << error;
            EXPECT_FALSE(store->HasKey("key1"));
            EXPECT_TRUE(store->SetInt("volume", 7));
        }
        EXPECT_EQ(log.Lines(LogType::Error).size(), 1u) << "logged once, not per write";
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.sqlite.damaged"));
        // The second start finds the fresh file, not the damaged one, so it keeps the value and
        // the error count stays at one.
        auto again = PreferencesStore::OpenOrRebuild(file, &error);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetInt("volume"), 7) << "kept at the next start";
        EXPECT_EQ(log.Lines(LogType::Error).size(), 1u);
    }
    // A file that cannot be opened at all is not moved anywhere.
    TempDir dir;
    std::string error;
    EXPECT_FALSE(PreferencesStore::OpenOrRebuild(dir.path() / "missing" / "prefs.sqlite", &error));
    EXPECT_FALSE(error.empty());
}

// A writer process commits key i = i * 3 and reports each commit through a
// pipe; it is killed after a chosen number of commits, while it is writing the
// next ones. Every value it reported must be there, whole.
TEST(PreferencesStore, AKilledWriterLosesNothingItCommitted)
{
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    // Creates the file before the first fork, so a kill cannot land in the middle of setting up an
    // empty database.
    ASSERT_TRUE(PreferencesStore::Open(file));
    for (const int killAfter : {1, 37, 150}) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // The parent holds no open store here: the one above was a temporary and the one below
        // ends with its round. A SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            auto store = PreferencesStore::Open(file);
            // If the store did not open, the loop is skipped and the child ends with code 1.
            for (int i = 0; store; ++i) {
                const std::string key = "k" + std::to_string(killAfter) + "_" + std::to_string(i);
                // Both writes must succeed before i is reported, so a report vouches for the
                // number and the string. For i = 27 these are 81 and 200 times 'b'.
                if (!store->SetInt(key, i * 3) || !store->SetString(key + "s", std::string(200, 'a' + i % 26))) {
                    // _exit skips destructors and test teardown; a normal exit path in the child
                    // could remove the folder the parent still uses.
                    _exit(2);
                }
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) {
                    _exit(3);
                }
            }
            _exit(1);
        }
        // With the parent's write end closed, read returns 0 if the child dies early, instead of
        // waiting forever.
        close(pipeEnds[1]);
        int committed = -1;
        // Reports arrive in order from 0, so after 37 of them committed is 36.
        for (int reports = 0; reports < killAfter; ++reports) {
            ASSERT_EQ(read(pipeEnds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so nothing still writes to the file when it is
        // opened for checking.
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

        auto store = PreferencesStore::Open(file);
        ASSERT_TRUE(store);
        // Keys beyond committed may or may not have made it and are not checked. The key carries
        // killAfter, so a value of an earlier round cannot pass for one of this round.
        for (int i = 0; i <= committed; ++i) {
            const std::string key = "k" + std::to_string(killAfter) + "_" + std::to_string(i);
            ASSERT_EQ(store->GetInt(key, -1), i * 3) << key;
            ASSERT_EQ(store->GetString(key + "s"), std::string(200, 'a' + i % 26)) << key;
        }
    }
}

} // namespace
} // namespace engine
