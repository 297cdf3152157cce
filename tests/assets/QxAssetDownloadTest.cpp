/*
 * Runs the asset manager's check and download against a local HTTP server and a temporary cache
 * folder. A typical test serves bundles, serves an index naming them, runs Check to its end, and
 * then compares GET counts, the manager's counters, entry states, cached file names and logged
 * reasons. Game time moves only as a test asks, so limits of many seconds are reached in a few
 * frames, while RunUntil bounds the real time. Untouch followed by a frame stands for a restart:
 * the table is emptied and the cache folder stays. The last tests cover loading cached bundles,
 * the atlas loader and a web request alone.
 */
#include "assets/AssetTestWorld.h"

#include "assets/QxAssetDownloadHandler.h"
#include "assets/QxAtlasLoader.h"
#include "assets/QxBundleIndex.h"
#include "core/Task.h"
#include "devserver/DevContentServer.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/web/WebRequest.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <functional>
#include <thread>

namespace {

using assets_testing::AssetTestWorld;
using assets_testing::BundleOf;
using assets_testing::Bytes;
using game::eAssetState;
using game::QxAssetManager;
using game::QxBytesAsset;
namespace fs = std::filesystem;

const std::string Zeros(QxAssetManager::IndexStorage);

bool Logged(const testing_support::LogCapture& log, const std::string& text) {
    for (engine::LogType type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type))
            if (line.find(text) != std::string::npos) return true;
    return false;
}

using assets_testing::Row;

class QxAssetDownloadTest : public AssetTestWorld {
protected:
    // The content folder must be declared before the server, whose constructor takes its path. The
    // manager adds the version and the storage name to host, so bundle aaa of version 3 is asked
    // for as /android/3/aaa.
    QxAssetDownloadTest() : server(content.path()) {
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        host = server.BaseUrl() + "android/";
    }
    ~QxAssetDownloadTest() override { server.Stop(); }

    fs::path Cache() const { return data.path() / "ufc"; }

    int Serve(const std::string& path, const std::vector<std::uint8_t>& bundle) {
        return assets_testing::Serve(content.path() / path, bundle);
    }
    // A bundle "asset/<name>" of version `version` whose one object holds `text`.
    int ServeBundle(int version, const std::string& storage, const std::string& text) {
        // The folder is the version that brought the bundle, not the patch being checked: a check
        // of patch 3 may fetch from android/2.
        return Serve("android/" + std::to_string(version) + "/" + storage, BundleOf({{"data", text}}));
    }
    void ServeIndex(int patch, const std::vector<std::pair<int, std::vector<Row>>>& blocks) {
        assets_testing::ServeIndex(content.path(), patch, blocks);
    }

    // Runs a check to its end; frames take no game time unless `frameSeconds` says so.
    using FrameTime = std::function<double()>;
    bool Check(int patch, FrameTime frameSeconds = {}, std::function<void()> eachFrame = {}) {
        bool finished = false;
        Manager().CoroutineWorker() + game::RoutinePtr(assets_testing::coCheck(Manager(), host, patch, finished));
        // True means only that the routine ended. A failed download ends it too, so callers also
        // look at the counters and the log.
        return RunUntil([&] { return finished; }, frameSeconds, eachFrame);
    }
    // The condition is asked before a frame is stepped, so one already met costs no frame. The 20
    // s limit is real time, since frames of zero seconds would never reach a limit in game time;
    // the sleep gives the server time to answer between frames.
    bool RunUntil(const std::function<bool()>& done, FrameTime frameSeconds = {}, std::function<void()> eachFrame = {}) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Run(1, frameSeconds ? frameSeconds() : 0.0);
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Loads through the manager, so it proves that the file opens as a bundle and not only that it
    // exists. The object name is the one ServeBundle writes.
    std::string CachedText(const std::string& path) {
        auto object = Manager().LoadObject<QxBytesAsset>(path, "data");
        return object ? std::string(object->bytes.begin(), object->bytes.end()) : "<none>";
    }
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        // Directory order is unspecified, so the names are sorted before a test compares them with
        // a fixed list. Temporary files are listed too, so a left-over .part makes such a
        // comparison fail.
        for (const auto& file : fs::directory_iterator(Cache())) names.push_back(file.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempDir content;
    devserver::DevContentServer server;
    std::string host;
};

TEST_F(QxAssetDownloadTest, AFreshCacheFetchesTheIndexAndTheBundlesAndASecondCheckFetchesNothing) {
    const int a = ServeBundle(3, "aaa111", "design of 3");
    const int b = ServeBundle(2, "bbb222", "map of 2");
    ServeIndex(3, {{3, {{"design/en", "aaa111", a}}}, {2, {{"map/m1", "bbb222", b}}}});

    ASSERT_TRUE(Check(3));
    EXPECT_EQ(server.GetCount("/android/3/" + Zeros), 1);
    EXPECT_EQ(server.GetCount("/android/3/aaa111"), 1);
    EXPECT_EQ(server.GetCount("/android/2/bbb222"), 1);
    EXPECT_EQ(Manager().filesDownloading, 3);
    EXPECT_EQ(Manager().filesDownloaded, 3);
    EXPECT_EQ(Manager().bytesDownloading, a + b);
    EXPECT_EQ(Manager().bytesDownloaded, a + b);
    // An odd tick is never 0, the value a failed download leaves here, so the two outcomes cannot
    // be confused.
    EXPECT_EQ(Manager().timesDownloading % 2, 1u);
    EXPECT_EQ(Manager().FindEntry("asset/design/en")->state, eAssetState::Downloaded);
    EXPECT_EQ(Manager().FindEntry("asset/design/en")->Size, a + 28);

    // A cached file is the prefix and the served bytes: a whole container.
    const fs::path cached = Cache() / "aaa111";
    EXPECT_EQ(fs::file_size(cached), static_cast<std::uintmax_t>(a + 28));
    engine::BundleReader reader;
    std::string error;
    EXPECT_TRUE(reader.Open(cached, &error)) << error;
    EXPECT_EQ(CachedText("asset/design/en"), "design of 3");
    EXPECT_EQ(CachedText("asset/map/m1"), "map of 2");
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{Zeros, "aaa111", "bbb222"}));

    // The local index is current: no index GET, and the files of the right length stay.
    ASSERT_TRUE(Check(3));
    // TotalGets still holds the three of the first check, while filesDownloading has started over
    // and counts one file, with no bundle to fetch.
    EXPECT_EQ(server.TotalGets(), 3);
    EXPECT_EQ(Manager().filesDownloading, 1);
}

TEST_F(QxAssetDownloadTest, TheCacheCheckKeepsWholeFilesAndRefetchesShortOrNewerOnes) {
    const int a = ServeBundle(3, "aaa", "a");
    const int b = ServeBundle(3, "bbb", "b");
    ServeIndex(3, {{3, {{"a", "aaa", a}, {"b", "bbb", b}}}});
    ASSERT_TRUE(Check(3));
    QxAssetManager::Untouch();  // a new start of the game: the table is empty, the cache stays
    Run(1);

    // A cut file is deleted and fetched again; a whole one is kept.
    fs::resize_file(Cache() / "aaa", 40);
    ASSERT_TRUE(Check(3));
    EXPECT_EQ(server.GetCount("/android/3/aaa"), 2);
    EXPECT_EQ(server.GetCount("/android/3/bbb"), 1);
    EXPECT_EQ(server.GetCount("/android/3/" + Zeros), 1);
    EXPECT_EQ(CachedText("asset/a"), "a");

    // Patch 4 brings "b" at version 4: the file of version 3 has the right
    // length but the local index is older than the row.
    const int b4 = ServeBundle(4, "bbb", "b");
    // Equal lengths are needed here: were they different, the length check alone could explain the
    // new GET.
    ASSERT_EQ(b4, b);
    ServeIndex(4, {{4, {{"b", "bbb", b4}}}, {3, {{"a", "aaa", a}}}});
    QxAssetManager::Untouch();
    Run(1);
    ASSERT_TRUE(Check(4));
    EXPECT_EQ(server.GetCount("/android/4/bbb"), 1);
    // Still the two GETs from before: row a stays at version 3, which the local index already
    // covers.
    EXPECT_EQ(server.GetCount("/android/3/aaa"), 2);
}

TEST_F(QxAssetDownloadTest, ARowOfSizeZeroRemovesTheEntryAndItsFile) {
    const int a = ServeBundle(3, "aaa", "a");
    const int b = ServeBundle(3, "bbb", "b");
    ServeIndex(3, {{3, {{"a", "aaa", a}, {"b", "bbb", b}}}});
    ASSERT_TRUE(Check(3));
    ServeIndex(4, {{4, {{"b", "bbb", 0}}}, {3, {{"a", "aaa", a}}}});
    ASSERT_TRUE(Check(4));
    EXPECT_EQ(Manager().FindEntry("asset/b"), nullptr);
    EXPECT_FALSE(fs::exists(Cache() / "bbb"));
    EXPECT_EQ(Manager().FindEntry("asset/a")->state, eAssetState::Downloaded);
}

TEST_F(QxAssetDownloadTest, AtMostTwoBundlesComeAtOnceAndTheStartTickIsOdd) {
    std::vector<Row> rows;
    for (int i = 0; i < 5; ++i) {
        const std::string storage = "s" + std::to_string(i);
        rows.push_back({"b" + std::to_string(i), storage, ServeBundle(3, storage, "x")});
        // The delay keeps an answer open long enough for the next request to overlap it; with
        // instant answers MostAtOnce could stay at 1.
        server.SetScript("/android/3/" + storage, {.delayMs = 60});
    }
    ServeIndex(3, {{3, rows}});
    bool sawRunning = false;
    // Check steps frames of zero seconds, so the clock stays on this even tick and an odd start
    // value must be the manager's doing.
    Run(1, 0.0123);  // a tick that is even
    ASSERT_TRUE(Check(3, {}, [&] {
        if (Manager().timesDownloading != 0 && Manager().filesDownloaded < 6) {
            sawRunning = true;
            EXPECT_EQ(Manager().timesDownloading % 2, 1u);
        }
    }));
    EXPECT_TRUE(sawRunning);
    EXPECT_EQ(Manager().filesDownloaded, 6);
    EXPECT_EQ(server.MostAtOnce(), 2);
}

TEST_F(QxAssetDownloadTest, ALargeDownloadWaitsForConsentFromOneHundredMebibytes) {
    // 100 x 1024 x 1024 is 104857600, so the pair is the last total that goes ahead unasked and
    // the first that waits. The smaller goes first, before forceDownload is set.
    for (int total : {104857599, 104857600}) {
        SCOPED_TRACE(total);
        QxAssetManager::Untouch();
        Run(1);
        // The odd total takes patch 5 and the even one patch 6, so the second pass has a newer
        // patch and a bundle name of its own, whose GET count starts at 0.
        const int patch = total % 2 ? 5 : 6;
        // The sizes are the index's only: the check stops at the first bundle, which is short.
        ServeIndex(patch, {{patch, {{"big", "big" + std::to_string(patch), total}}}});
        bool finished = false;
        Manager().CoroutineWorker() + game::RoutinePtr(assets_testing::coCheck(Manager(), host, patch, finished));
        // The one file done is the index. The extra frames then give a check that does not wait
        // the time to send its GET.
        RunUntil([&] { return Manager().filesDownloaded == 1 || finished; });
        for (int i = 0; i < 20; ++i) Run(1);
        const std::string bundle = "/android/" + std::to_string(patch) + "/big" + std::to_string(patch);
        if (total == 104857600) {
            EXPECT_FALSE(finished);
            EXPECT_EQ(server.GetCount(bundle), 0);
            Manager().forceDownload = true;
        }
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        EXPECT_EQ(server.GetCount(bundle), 1);
    }
}

// One way for a transfer to go wrong. The field what becomes part of the test's name, so it must
// keep to letters, digits and underscores; reason must follow the bundle's address directly in the
// log line.
struct FailureCase {
    const char* what;
    devserver::DevContentServer::Script script;
    double frameSeconds;  // once the bundle's GET has arrived
    const char* reason;   // the reason the error line gives
};

class QxAssetDownloadFailureTest : public QxAssetDownloadTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

TEST_P(QxAssetDownloadFailureTest, AFailedTransferLeavesNoFileAndEndsTheDownload) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    server.SetScript("/android/3/aaa", GetParam().script);
    testing_support::LogCapture log;
    const double late = GetParam().frameSeconds;
    // The long frames wait for the bundle's GET, since a jump of 31 s during the index transfer
    // could end that one instead.
    ASSERT_TRUE(Check(3, [&] { return server.GetCount("/android/3/aaa") > 0 ? late : 0.0; }));
    EXPECT_LT(Manager().filesDownloaded, Manager().filesDownloading);
    // The index alone arrived. The start tick falls back to 0 and the entry stays Unchecked, so a
    // failed run cannot pass for a finished one.
    EXPECT_EQ(Manager().filesDownloaded, 1);
    EXPECT_EQ(Manager().timesDownloading, 0u);
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{Zeros});
    EXPECT_EQ(Manager().FindEntry("asset/a")->state, eAssetState::Unchecked);
    // The one error line names the address and why, so a player's log says
    // which server to look at.
    EXPECT_TRUE(Logged(log, "[QxAssetManager] fail to download asset/a from http"));
    EXPECT_TRUE(Logged(log, "/android/3/aaa: " + std::string(GetParam().reason))) << GetParam().reason;
    server.Release();
}

// A chunked answer carries no length ahead of its body, so the surplus of 5 bytes in
// ChunkedOverrun shows only as they arrive. Silence needs a single frame of 31 s to pass the 30 s
// limit on a quiet connection.
INSTANTIATE_TEST_SUITE_P(
    Transfers, QxAssetDownloadFailureTest,
    ::testing::Values(FailureCase{"WrongLength", {.extraBytes = 1}, 0.0, ""},
                      FailureCase{"ChunkedOverrun", {.extraBytes = 5, .chunkedExtra = true}, 0.0, ""},
                      FailureCase{"NotFound", {.status = 404}, 0.0, "HTTP status 404"},
                      FailureCase{"Silence", {.hold = true}, 31.0, ""},
                      // Only a 200 answer is the file.
                      FailureCase{"PartialAnswer", {.bodyStatus = 206}, 0.0, ""},
                      FailureCase{"Redirect", {.bodyStatus = 302}, 0.0, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(QxAssetDownloadTest, ATransferStillRunningAtItsDeadlineEndsThoughItNeverStalls) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    server.SetScript("/android/3/aaa", {.hold = true});
    const double before = engine::WebRequest::DefaultDeadline();
    engine::WebRequest::SetDefaultDeadline(10.0);
    testing_support::LogCapture log;
    // Frames of 6 s: never 30 s without a byte at any step, but past 10 s in all.
    ASSERT_TRUE(Check(3, [&] { return server.GetCount("/android/3/aaa") > 0 ? 6.0 : 0.0; }));
    engine::WebRequest::SetDefaultDeadline(before);
    server.Release();
    EXPECT_EQ(Manager().filesDownloaded, 1);
    EXPECT_TRUE(Logged(log, "not done within its 10 s"));
    EXPECT_FALSE(Logged(log, "no data for"));
}

TEST_F(QxAssetDownloadTest, ATrickleEndsAtTheLowSpeedLimitLongBeforeItsDeadline)
{
    const int a = ServeBundle(3, "aaa", std::string(4000, 't'));
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    // A byte each 5 ms of the server's time, frames of 2 s of the game's
    // 20 ms apart: a few bytes a frame, never a silence of 30 s.
    server.SetScript("/android/3/aaa", {.trickleMs = 5});
    testing_support::LogCapture log;
    double started = -1.0;
    // At a byte per 5 ms, a frame of about 21 ms of real time brings some 4 bytes and counts as 2
    // s: near 2 bytes a second against the limit of 100. The window of 30 s is filled in about
    // fifteen frames.
    ASSERT_TRUE(Check(
        3,
        [&] {
            if (server.GetCount("/android/3/aaa") == 0) return 0.0;
            // Taken at the first frame after the bundle's GET, so the index transfer does not
            // count; a negative value marks it as not yet taken.
            if (started < 0.0) started = engine::Time::RealtimeSinceStartup();
            return 2.0;
        },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }));
    server.Release();
    const double took = engine::Time::RealtimeSinceStartup() - started;
    EXPECT_EQ(Manager().filesDownloaded, 1);
    EXPECT_TRUE(Logged(log, "slower than 100 bytes a second for 30 s"));
    EXPECT_FALSE(Logged(log, "no data for"));
    EXPECT_FALSE(Logged(log, "not done within"));
    EXPECT_LT(took, 70.0) << "the low-speed window, not the deadline of about 131 s";
}

TEST_F(QxAssetDownloadTest, AWholeDownloadThatIsNoBundleIsNotKept) {
    // The bytes are wrapped like a bundle's and the row records their true served size, so the
    // length check passes and only opening the file can reject it.
    const int junk = Serve("android/3/aaa", std::vector<std::uint8_t>(300, 0x41));
    ServeIndex(3, {{3, {{"a", "aaa", junk}}}});
    testing_support::LogCapture log;
    ASSERT_TRUE(Check(3));
    EXPECT_EQ(Manager().filesDownloaded, 1);
    EXPECT_TRUE(Logged(log, "the download of asset/a does not open; it is not kept"));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{Zeros});
    EXPECT_EQ(Manager().FindEntry("asset/a")->state, eAssetState::Unchecked);
}

TEST_F(QxAssetDownloadTest, ADownloadsDeadlineGrowsWithItsRecordedSizeAtTheFloorRate) {
    const double base = engine::WebRequest::DefaultDeadline();
    Manager().downloadFloorBytesPerSecond = 1000.0;
    EXPECT_DOUBLE_EQ(Manager().DownloadDeadline(0), base);
    // 64000 bytes at 1000 bytes a second add 64 s to the default; a size of 0 adds nothing.
    EXPECT_DOUBLE_EQ(Manager().DownloadDeadline(64000), base + 64.0);
    engine::WebRequest::SetDefaultDeadline(0.0);
    EXPECT_DOUBLE_EQ(Manager().DownloadDeadline(64000), 0.0) << "no deadline at all stays none";
    engine::WebRequest::SetDefaultDeadline(base);
}

TEST_F(QxAssetDownloadTest, AnIndexBeyondItsCapIsRefusedWithALoggedReasonAndNeverKept) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    // The cap covers the cached file with its prefix: 65536 less 28 leaves the 65508 bytes named
    // in the log.
    Manager().maxIndexBytes = 64 * 1024;
    // Chunked: no length announced, so only the cap ends it.
    server.SetScript("/android/3/" + Zeros, {.extraBytes = 1 << 20, .chunkedExtra = true});
    testing_support::LogCapture log;
    ASSERT_TRUE(Check(3));
    EXPECT_TRUE(Logged(log, "passed the 65508 bytes it may hold"));
    // Without an index there is nothing to fetch: no entries, no bundle GET, and not even a
    // temporary file left in the cache.
    EXPECT_EQ(Manager().EntryCount(), 0u);
    EXPECT_EQ(server.GetCount("/android/3/aaa"), 0);
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(QxAssetDownloadTest, ACachedIndexBeyondItsCapIsRefusedBeforeItIsRead) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    ASSERT_TRUE(Check(3));
    QxAssetManager::Untouch();
    Run(1);
    // A cached index grown past the cap: refused at its length, fetched again.
    fs::resize_file(Cache() / Zeros, 8u << 20);
    testing_support::LogCapture log;
    ASSERT_TRUE(Check(3));
    EXPECT_TRUE(Logged(log, "more than the 4194304 it may hold"));
    EXPECT_EQ(server.GetCount("/android/3/" + Zeros), 2);
    EXPECT_EQ(CachedText("asset/a"), "a");
}

// Damage inside a cached bundle that leaves its length as it was.
struct DamageCase {
    const char* what;
    std::size_t at;  // in the cached file: the container header, the bundle header, the directory
};

class QxAssetCachedDamageTest : public QxAssetDownloadTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(QxAssetCachedDamageTest, ABundleDamagedAtItsLengthIsFetchedAgainOnTheNextStart) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    ASSERT_TRUE(Check(3));
    QxAssetManager::Untouch();
    Run(1);
    const fs::path file = Cache() / "aaa";
    const auto length = fs::file_size(file);
    {
        // XOR with a value other than 0 changes the byte whatever it was. Reading moves the
        // position on, so the second seek goes back to the same byte. The block closes the stream,
        // which flushes it before the length is compared.
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.seekg(static_cast<std::streamoff>(GetParam().at));
        const char was = static_cast<char>(out.get());
        out.seekp(static_cast<std::streamoff>(GetParam().at));
        out.put(static_cast<char>(was ^ 0x5A));
    }
    ASSERT_EQ(fs::file_size(file), length);
    testing_support::LogCapture log;
    ASSERT_TRUE(Check(3));
    EXPECT_TRUE(Logged(log, "the cached asset/a is damaged and is fetched again"));
    EXPECT_EQ(server.GetCount("/android/3/aaa"), 2);
    EXPECT_EQ(Manager().FindEntry("asset/a")->state, eAssetState::Downloaded);
    EXPECT_EQ(CachedText("asset/a"), "a");
}

// Offsets count from the start of the cached file, prefix included. Byte 31 lies 3 past the
// 28-byte prefix, 34 is where the bundle itself starts, and 34 + 28 + 3 = 65 falls in its
// directory.
INSTANTIATE_TEST_SUITE_P(Bytes, QxAssetCachedDamageTest,
                         ::testing::Values(DamageCase{"RecordedLength", 31}, DamageCase{"Magic", 34},
                                           DamageCase{"DirectoryByte", 34 + 28 + 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(QxAssetDownloadTest, AWriteFailureIsFatal) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    // The temporary file cannot be made: the cache folder refuses writes there.
    fs::create_directories(Cache() / "aaa.part");
    testing_support::LogCapture log;
    ASSERT_TRUE(Check(3));
    // The value -1 marks the fatal case; a failed transfer leaves the count of files done instead.
    EXPECT_EQ(Manager().filesDownloaded, -1);
    EXPECT_TRUE(Logged(log, "[QxAssetDownloadHandler] error to write : asset/a"));
}

TEST_F(QxAssetDownloadTest, ACutDownloadLeavesOnlyItsTemporaryFile) {
    const std::string path = Manager().AssetPath() + "aaa";
    {
        game::QxAssetDownloadHandler handler("asset/a", path, 100);
        handler.ReceiveContentLength(100);
        ASSERT_TRUE(handler.ReceiveData(Bytes("first forty bytes of a hundred...........")));
        // The process dies here: what is on disk is what it leaves.
        EXPECT_FALSE(fs::exists(path));
        // 28 + 100 = 128: the temporary file has its full length before the bytes are in, so its
        // length cannot tell whether it is complete.
        EXPECT_EQ(fs::file_size(path + ".part"), 128u);
        // Leaving the block runs the handler's destructor, which a dying process would not do. The
        // copy is out of its reach, and the rename below puts the file back as it was left.
        fs::copy_file(path + ".part", path + ".kept");
    }
    fs::rename(path + ".kept", path + ".part");
    // The next check does not take the temporary file for the bundle.
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}}}});
    ASSERT_TRUE(Check(3));
    EXPECT_EQ(server.GetCount("/android/3/aaa"), 1);
    EXPECT_EQ(CachedText("asset/a"), "a");
}

struct RefusedIndex {
    const char* what;
    std::string storage;
    int size;
};

class QxAssetIndexRefusalTest : public QxAssetDownloadTest, public ::testing::WithParamInterface<RefusedIndex> {};

TEST_P(QxAssetIndexRefusalTest, AnIndexNamingUnsafeFilesIsRefusedWhole) {
    const int a = ServeBundle(3, "aaa", "a");
    ServeIndex(3, {{3, {{"a", "aaa", a}, {"evil", GetParam().storage, GetParam().size}}}});
    // Two files that the good row does not name, one of them with the very name the Temporary case
    // uses. A refused index must neither delete nor overwrite them.
    assets_testing::WriteFile(Cache() / "keep", Bytes("untouched"));
    assets_testing::WriteFile(Cache() / "x.part", Bytes("untouched"));
    testing_support::LogCapture log;
    ASSERT_TRUE(Check(3));
    // A refused index does not even count as a file done, and the good row beside the bad one is
    // not fetched either.
    EXPECT_EQ(Manager().filesDownloaded, 0);
    EXPECT_EQ(Manager().EntryCount(), 0u);
    EXPECT_EQ(server.GetCount("/android/3/aaa"), 0);
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"keep", "x.part"}));
    EXPECT_TRUE(Logged(log, "the bundle version index is refused"));
}

// The first four names would leave the cache folder, reach into a subfolder, replace the index or
// meet a temporary file. With .part added, 251 letters become 256, one past the 255 bytes that
// common file systems allow in a name.
INSTANTIATE_TEST_SUITE_P(Rows, QxAssetIndexRefusalTest,
                         ::testing::Values(RefusedIndex{"DotDot", "..", 10}, RefusedIndex{"Slash", "a/b", 10},
                                           RefusedIndex{"IndexName", Zeros, 10},
                                           RefusedIndex{"Temporary", "x.part", 10},
                                           RefusedIndex{"NegativeSize", "fine", -1},
                                           RefusedIndex{"Overlong251", std::string(251, 'a'), 10},
                                           RefusedIndex{"Overlong4096", std::string(4096, 'a'), 10}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(QxAssetDownloadTest, TheLongestStorageNameIsStillWrittenAsItsTemporaryFileAndKept) {
    // The limit must leave room for the .part suffix, as the bundle is first written under that
    // longer name. Too high a limit would pass the index and then fail at the write.
    const std::string longest(game::QxBundleIndex::MaxStorageLength, 'z');
    const int a = ServeBundle(3, longest, "a");
    ServeIndex(3, {{3, {{"a", longest, a}}}});
    ASSERT_TRUE(Check(3));
    EXPECT_EQ(Manager().filesDownloaded, 2) << "the index and the bundle";
    EXPECT_EQ(CachedText("asset/a"), "a");
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{Zeros, longest}));
}

TEST_F(QxAssetDownloadTest, CachedBundlesLoadInTheBackgroundThroughOneSharedRequest) {
    const int a = ServeBundle(3, "aaa", "a");
    const int b = ServeBundle(3, "bbb", "b");
    ServeIndex(3, {{3, {{"a", "aaa", a}, {"b", "bbb", b, 1}}}});
    ASSERT_TRUE(Check(3));

    game::QxAssetRequestPtr first = Manager().LoadObjectAsync<QxBytesAsset>("asset/a");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isDone());
    EXPECT_EQ(Manager().LoadObjectAsync<QxBytesAsset>("asset/a"), first);
    EXPECT_EQ(Manager().LoadObject<QxBytesAsset>("asset/a"), nullptr);  // not waited for
    ASSERT_TRUE(RunUntil([&] { return first->isDone(); }));
    EXPECT_EQ(Manager().LoadObject<QxBytesAsset>("asset/a", "data")->bytes.size(), 1u);

    // Flag bit 0: gone at the first pass after its load, however recent the use.
    EXPECT_EQ(CachedText("asset/b"), "b");
    Manager().UnloadAssets();
    // Only the loaded bundle is dropped. The state stays Downloaded because the file is still in
    // the cache.
    EXPECT_EQ(Manager().FindEntry("asset/b")->requestObj, nullptr);
    EXPECT_NE(Manager().FindEntry("asset/a")->requestObj, nullptr);
    EXPECT_EQ(Manager().FindEntry("asset/b")->state, eAssetState::Downloaded);

    // An entry whose bundle is not in the cache answers none.
    ServeIndex(4, {{4, {{"c", "ccc", 10}}}, {3, {{"a", "aaa", a}, {"b", "bbb", b, 1}}}});
    server.SetScript("/android/4/ccc", {.status = 404});
    ASSERT_TRUE(Check(4));
    EXPECT_EQ(Manager().LoadObjectAsync<QxBytesAsset>("asset/c"), nullptr);
    EXPECT_EQ(Manager().PreloadObject<QxBytesAsset>("asset/c", 7), nullptr);
    // The 7 is kept as 7000 on the entry even though the preload gave back no request.
    EXPECT_EQ(Manager().FindEntry("asset/c")->ttl, 7000);
}

TEST_F(QxAssetDownloadTest, AnAtlasLoaderWaitsForItsBundleAndASecondAskWhilePendingStartsNothing) {
    // Makes a PNG through a file and returns its bytes. The folder goes when the lambda returns,
    // so the content is read into a string first.
    auto png = [](int width) {
        const auto file = testing_support::TempDir();
        engine::Image(width, 16).SavePng(file.path() / "x.png");
        std::ifstream in(file.path() / "x.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    auto atlas = [](const std::string& texture) {
        return R"({"texture": ")" + texture + R"(", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}]})";
    };
    // Two atlases share the bundle, each with a texture of its own, so the gray flag can switch
    // atlas without a second load.
    const int size = Serve("android/3/atl", BundleOf({{"icons", atlas("icons.png")},
                                                      {"icons.png", png(16)},
                                                      {"icons_gray", atlas("icons_gray.png")},
                                                      {"icons_gray.png", png(32)}}));
    ServeIndex(3, {{3, {{"atlas/icons", "atl", size}}}});
    ASSERT_TRUE(Check(3));

    engine::GameObject* icon = engine::GameObject::Create("Icon");
    auto* sprite = icon->AddComponent<engine::UISprite>();
    auto* loader = icon->AddComponent<game::QxAtlasLoader>();
    loader->SetSprite("asset/atlas/icons", "a");
    // Enabled here means still waiting: the loader is off once the sprite is set.
    EXPECT_TRUE(loader->Enabled());
    const game::QxAssetRequestPtr pending = Manager().FindEntry("asset/atlas/icons")->requestObj;
    ASSERT_TRUE(pending && !pending->isDone());
    loader->SetSprite("asset/atlas/icons", "a");
    EXPECT_TRUE(loader->Enabled());
    EXPECT_EQ(Manager().FindEntry("asset/atlas/icons")->requestObj, pending);

    // Another gray flag takes effect at once, on the same pending load.
    loader->SetSprite("asset/atlas/icons", "a", false, true);
    // The path is the bundle, then # and the object in it: the last part of the bundle path,
    // icons, plus _gray.
    EXPECT_EQ(loader->RequestedPath(), "asset/atlas/icons#icons_gray");
    ASSERT_TRUE(RunUntil([&] { return !loader->Enabled(); }));
    EXPECT_EQ(sprite->SpriteName(), "a");
    ASSERT_NE(sprite->GetTexture(), nullptr);
    // Sprite a is in both atlases, so only the texture tells that the gray one was used.
    EXPECT_EQ(sprite->GetTexture()->Name(), "icons_gray.png");
}

// Works without the asset manager: it has an engine of its own, and StepAll moves the transfers
// instead of whole frames.
TEST(WebRequestTest, SendsItsHeadersAndRefusesOtherSchemes) {
    engine::Engine engine;
    testing_support::TempDir root;
    assets_testing::WriteFile(root.path() / "android" / "update.txt", Bytes("12\t5\n"));
    devserver::DevContentServer server(root.path());
    std::string error;
    ASSERT_TRUE(server.Start(error));

    struct Collect final : engine::DownloadHandler {
        std::string body;
        bool ReceiveData(std::span<const std::uint8_t> block) override {
            body.append(block.begin(), block.end());
            return true;
        }
    } collect;
    auto request = engine::WebRequest::Get(server.BaseUrl() + "android/update.txt?1035593280", &collect,
                                           {"Pragma: no-cache"});
    // At most 5000 steps with 1 ms of sleep in each, so a lost answer ends the wait after some 5 s
    // or a little more.
    for (int i = 0; i < 5000 && !request->isDone(); ++i) {
        engine::WebRequest::StepAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(collect.body, "12\t5\n");
    EXPECT_EQ(server.LastHeader("/android/update.txt", "Pragma"), "no-cache");

    auto file = engine::WebRequest::Get("file:///etc/passwd", &collect);
    for (int i = 0; i < 100 && !file->isDone(); ++i) engine::WebRequest::StepAll();
    EXPECT_TRUE(file->isNetworkError());
    server.Stop();
}

} // namespace
