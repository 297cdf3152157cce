#include "scenes/SceneTestWorld.h"

#include "assets/AssetTestWorld.h"
#include "assets/QxAssetManager.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "devserver/DevContentServer.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/Time.h"
#include "engine/system/ScreenSleep.h"
#include "engine/system/SystemClock.h"
#include "scenes/IPreloginPanel.h"
#include "scenes/ManagedDesignAssetSource.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXLoginAccBinder.h"
#include "scenes/QXPlugin.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SocialSignIn.h"
#include "scenes/UpdateNotice.h"
#include "scenes/VyrGlobal.h"
#include "varnel/VarnelTestService.h"
#include "core/Log.h"
#include "support/DesignSource.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using game::UpdateNotice;
using scenes_testing::SceneTestWorld;
namespace fs = std::filesystem;

// File name of a patch's index bundle: ServePatch writes the index under it, and the tests count
// requests for it to tell whether the index was fetched again.
const std::string Zeros(32, '0');

TEST(UpdateNoticeTest, CountsMinutesFromYearOneAndAddsOneSlash) {
    // Year one to 1970 is 719162 days, times 1440 minutes gives 1035593280. Seconds are cut, not
    // rounded: 119 seconds add one minute.
    EXPECT_EQ(UpdateNotice::MinutesSinceYearOne(0.0), 1035593280);
    EXPECT_EQ(UpdateNotice::MinutesSinceYearOne(119.0), 1035593281);
    EXPECT_EQ(UpdateNotice::ContentFolder("http://h:1"), "http://h:1/android/");
    EXPECT_EQ(UpdateNotice::ContentFolder("http://h:1/"), "http://h:1/android/");
}

TEST(UpdateNoticeTest, TheFirstLineOfTheBuildFollowedByATabDecides) {
    struct Case {
        const char* notice;
        // Three outcomes share this type: a patch number, nullopt when the build has no line, and
        // Unreadable when its line is there but its value is no valid patch.
        std::optional<int> patch;
    };
    constexpr int unreadable = UpdateNotice::Unreadable;
    // Build 12 must not match the line of build 123, and of two lines for 12 the first wins. Empty
    // lines and carriage returns are skipped. A space in place of the tab makes the line no match
    // (nullopt), while a bad value after the tab, as in "5x" or "-3", makes the notice unreadable.
    for (const Case& c : {Case{"123\t7\n12\t5", 5}, Case{"12\t5\r\n12\t6", 5}, Case{"\n\r12\t9\n", 9},
                          Case{"12\t0", 0}, Case{"123\t7", std::nullopt}, Case{"", std::nullopt},
                          Case{"12 5", std::nullopt}, Case{"12\t5x", unreadable}, Case{"12\t-3", unreadable},
                          Case{"12\t-5", unreadable}, Case{"12\tabc", unreadable},
                          Case{"\xEF\xBB\xBF" "12\t5", unreadable}}) {
        SCOPED_TRACE(c.notice);
        std::string fault;
        EXPECT_EQ(UpdateNotice::PatchOf(c.notice, 12, &fault), c.patch);
        // The fault text must be filled exactly when the result is Unreadable; a missing build is
        // an ordinary answer and leaves it empty.
        EXPECT_EQ(fault.empty(), c.patch != unreadable) << fault;
    }
    // A NUL anywhere: the notice is no text.
    const std::string withNul("12\t5\n\0", 6);
    // The explicit length of 6 keeps the NUL in the string; built from the literal alone it would
    // end before it and read as a good patch 5.
    EXPECT_EQ(UpdateNotice::PatchOf(withNul, 12), unreadable);
}

// The status texts the scene shows.
struct RecordingPanel final : game::IPreloginPanel {
    // Kept in order of arrival. Shows looks only at the last one, so a test that waits for the
    // same text twice has to clear the list in between.
    std::vector<std::string> texts;
    void UpdateText(const std::string& text) override { texts.push_back(text); }
};

// Each test gets empty data and content folders, its own server and build number 12. The body of a
// test first writes what the server offers and then calls Start.
class ScenePreloginTest : public SceneTestWorld {
protected:
    ScenePreloginTest() : server(content.path()) {
        // The publisher service's start-up names no content server: the test's is given as --content is.
        publisher.With([](devserver::DevPublisherLogic& logic) {
            logic.SetAddresses("https://binder.test/api/", "", "https://pay.test/");
            return 0;
        });
        ::setenv("TACTICS_DATA_DIR", data.path().c_str(), 1);
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::ManagedDesignAssetSource::Install();
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        game::VyrGlobal::buildNumber = 12;
        game::QXOrvoGamePlugin::SetContentUrl(server.BaseUrl().substr(0, server.BaseUrl().size() - 1));
        game::IPreloginPanel::Register(&panel);
        // The factory builds by hand the little the scene needs: an object with the ScenePrelogin
        // component and a child object given to it as its UI camera.
        engine.Scenes().RegisterScene("prelogin", [](engine::Scene&) {
            engine::GameObject* object = engine::GameObject::Create("Scene");
            object->AddComponent<game::ScenePrelogin>();
            engine::GameObject* camera = engine::GameObject::Create("Camera", &object->GetTransform());
            object->GetComponent<game::SceneBase>()->SetUICamera(camera);
        });
        // Stands in for the real login scene. Its journal entry "awake login" is the sign that
        // prelogin finished and handed over.
        RegisterScene<scenes_testing::JournalScene>("login");
    }
    ~ScenePreloginTest() override {
        // The panel is a member and was registered by address, so it has to be unregistered before
        // it is destroyed. The resets that follow undo static state that the next test would
        // otherwise inherit.
        game::IPreloginPanel::Unregister(&panel);
        game::DesignAssetSource::SetCurrent(nullptr);
        game::QXOrvoGamePlugin::Untouch();
        game::QXOrvoGamePlugin::ResetStatics();
        varnel_testing::ResetLayer();
        game::VyrGlobal::buildNumber = 0;
        game::QxAssetManager::Untouch();
        server.Stop();
    }

    // Serves a container as the content server does: without its first 28 bytes.
    int Serve(const std::string& path, const std::vector<std::uint8_t>& bundle) {
        const auto container = engine::BundleContainer(bundle);
        assets_testing::WriteFile(content.path() / path, {container.begin() + 28, container.end()});
        // The size returned is that of the served file, not of the container: 1028 bytes are
        // written as 1000 and reported as 1000. ServePatch puts this number in the index.
        return int(container.size()) - 28;
    }
    void Notice(const std::string& text) { assets_testing::WriteFile(content.path() / "android/update.txt", assets_testing::Bytes(text)); }
    // Patch 5 with the design bundle of "en" (the built one) and one more bundle.
    void ServePatch(const std::vector<std::uint8_t>& design) {
        // The line for build 123 comes first on purpose: taking it would send the scene to folder
        // 7, where nothing is served.
        Notice("123\t7\n12\t5\n");
        // The bundles are written before the index because their sizes go into its rows.
        const int d = Serve("android/5/design", design);
        const int m = Serve("android/5/mapbundle", assets_testing::BundleOf({{"m", "map"}}));
        nlohmann::json rows = {{{"Name", "design/en"}, {"Storage", "design"}, {"Flag", 0}, {"Size", d}},
                               {{"Name", "map/m"}, {"Storage", "mapbundle"}, {"Flag", 0}, {"Size", m}}};
        // "Bundles" is an array with one object, whose version matches the patch number in the
        // notice and in the folder name.
        const std::string record = nlohmann::json{{"Bundles", {{{"Version", 5}, {"Assets", rows}}}}}.dump();
        Serve("android/5/" + Zeros, assets_testing::BundleOf({{"version", record}}));
    }
    static std::vector<std::uint8_t> BuiltDesign() {
        // Binary mode and the stream buffer iterators keep the bytes unchanged; a file that cannot
        // be opened gives an empty vector.
        std::ifstream in(testing_support::resourceDir() / "asset/design/en.bundle", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Null whenever another scene is current, which the tests also use to see that prelogin has
    // gone.
    game::ScenePrelogin* Prelogin() { return dynamic_cast<game::ScenePrelogin*>(Current()); }
    void Start() {
        game::SceneController::Instance()->SwitchScene("prelogin");
        // The switch needs frames to take effect. If a prelogin scene is still current the wait
        // ends at once with the old one, so tests that start it again leave it first.
        RunUntil([&] { return Prelogin() != nullptr; });
    }
    bool RunUntil(const std::function<bool()>& done, std::function<double()> frameTime = {}) {
        // The limit of 20 seconds is real time, while the engine gets a frame time of 0.0 unless
        // the caller gives another. A slow machine therefore does not push the game's own clock
        // towards a timeout. The condition is tested before the first frame, so one that already
        // holds runs none.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine.Frame(frameTime ? frameTime() : 0.0);
            // Gives the server and transfers real time to work between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Shows(int id) const { return !panel.texts.empty() && panel.texts.back() == game::GameDataInternal::GetSystemString(id); }
    // Runs a fixed number of frames after the awaited event, so that an unwanted restart, request
    // or scene change has a chance to appear before a test asserts that there was none.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The order of these members matters: the server is built from the path of content, and
    // members are destroyed in reverse, so it goes before its folder is removed.
    testing_support::TempDir data;
    testing_support::TempDir content;
    devserver::DevContentServer server;
    RecordingPanel panel;
    // Exists for its constructor alone. Declared before publisher, it clears what earlier tests
    // left without undoing what the publisher's constructor sets up.
    struct Fresh {
        Fresh() {
            varnel_testing::ResetLayer();
            game::QXOrvoGamePlugin::ResetStatics();
        }
    } fresh;
    varnel_testing::PublisherService publisher;
};

TEST_F(ScenePreloginTest, ANewCacheGetsTheNoticeTheIndexAndTheBundlesAndGoesOnToLoginAndTheNextRunOnlyTheNotice) {
    ServePatch(BuiltDesign());
    // Taken before the start as the lower bound for the time stamp in the notice's address.
    const double before = engine::SystemClock::EpochSeconds();
    Start();
    ASSERT_TRUE(RunUntil([&] { return journal.Has("awake login"); }));
    const std::string target = server.LastTarget("/android/update.txt");
    ASSERT_TRUE(target.starts_with("/android/update.txt?")) << target;
    // The query is the minute count alone. The two waits last at most about 40 seconds together,
    // so at most one minute boundary can pass, hence the upper bound of one more.
    const long long minutes = std::stoll(target.substr(target.find('?') + 1));
    EXPECT_GE(minutes, UpdateNotice::MinutesSinceYearOne(before));
    EXPECT_LE(minutes, UpdateNotice::MinutesSinceYearOne(before) + 1);
    EXPECT_EQ(server.LastHeader("/android/update.txt", "Pragma"), "no-cache");
    EXPECT_EQ(server.GetCount("/android/5/" + Zeros), 1);
    EXPECT_EQ(server.GetCount("/android/5/design"), 1);
    EXPECT_EQ(server.GetCount("/android/5/mapbundle"), 1);
    EXPECT_EQ(game::QxAssetManager::Instance()->FindEntry("asset/design/en")->state, game::eAssetState::Downloaded);
    EXPECT_TRUE(game::GameData::Instance().LastLoadInstalled());
    // Frame rate and sleep setting must be back to normal on leaving; while the scene waits they
    // are 60 and NeverSleep.
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(engine::ScreenSleep::Current(), engine::ScreenSleep::Timeout::SystemSetting);

    // Again with that cache: only the notice is fetched.
    journal.events.clear();
    const int gets = server.TotalGets();
    Start();
    ASSERT_TRUE(RunUntil([&] { return journal.Has("awake login"); }));
    // The counts run on over both runs, so one more request in total and a second one for the
    // notice prove that index and bundles came from the cache.
    EXPECT_EQ(server.TotalGets(), gets + 1);
    EXPECT_EQ(server.GetCount("/android/update.txt"), 2);
    EXPECT_TRUE(game::GameData::Instance().LastLoadInstalled());
}

TEST_F(ScenePreloginTest, ItsArrivalSetsTitleAndOnceTheBundlesAreCurrentThePlatformServicesStartInOrder) {
    ServePatch(BuiltDesign());
    // Initialization is static; a sign-in started by an earlier test would keep this one from
    // logging its start.
    game::SocialSignIn::ResetForTests();
    game::QXOrvoGamePlugin::SetAccbinderUrl("https://binder.test/api/");
    // The two hooks write their own lines to the log, so their place can be compared with the
    // lines the game itself writes.
    game::ScenePrelogin::SetAttributionTouch([] { game::Log::Info("test: attribution plug-in touched"); });
    int notificationTouches = 0;
    game::ScenePrelogin::SetNotificationsTouch([&notificationTouches] {
        ++notificationTouches;
        game::Log::Info("test: local notifications touched");
    });
    // Any state other than Title will do, so that the Title seen later must have been set by the
    // scene.
    game::SceneGlobal::SetLoginState(game::eLoginState::Account_Fail);
    testing_support::LogCapture log;
    // Index of the first line holding the text, or -1 when there is none.
    auto position = [&log](const std::string& text) {
        const auto lines = log.Lines(engine::LogType::Log);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    auto count = [&log](const std::string& text) {
        const auto lines = log.Lines(engine::LogType::Log);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    };
    Start();
    ASSERT_TRUE(RunUntil([&] { return game::SceneGlobal::LoginState == game::eLoginState::Title; }));
    EXPECT_EQ(notificationTouches, 0) << "not before the bundles are current";
    ASSERT_TRUE(RunUntil([&] { return journal.Has("awake login"); }));
    EXPECT_EQ(game::SceneGlobal::LoginState, game::eLoginState::Title);

    const int design = position("CDN_DOWNLOAD_E");
    const int social = position("social sign-in started");
    const int attribution = position("test: attribution plug-in touched");
    const int notifications = position("test: local notifications touched");
    // This check carries the chain below: a missing line has position -1, which would pass as the
    // smaller side. With the first at 0 or more, each later one must exist to be greater.
    EXPECT_GE(design, 0);
    EXPECT_LT(design, social);
    EXPECT_LT(social, attribution);
    EXPECT_LT(attribution, notifications);
    EXPECT_TRUE(game::SocialSignIn::IsInitialized());
    EXPECT_EQ(game::QXPluginDefine::Define("ACC_BINDER_API_PATH"), "https://binder.test/api/");
    EXPECT_EQ(notificationTouches, 1);

    // The next run starts the social sign-in no second time.
    Start();
    // The attribution line comes after the sign-in in the order checked above, so once it appears
    // a second time, a second sign-in would already be in the log.
    ASSERT_TRUE(RunUntil([&] { return count("test: attribution plug-in touched") == 2; }));
    EXPECT_EQ(count("social sign-in started"), 1);
    // The hooks are static and one captures a local variable by reference, so they are cleared
    // before the test returns.
    game::ScenePrelogin::SetAttributionTouch(nullptr);
    game::QXOrvoGamePlugin::SetAccbinderUrl({});
    game::ScenePrelogin::SetNotificationsTouch(nullptr);
    game::QXPlugin::SetAccbinderURL({});
}

TEST_F(ScenePreloginTest, WithoutAPublisherAddressTheStartUpErrorShowsTheCodeAndNothingIsFetched) {
    ServePatch(BuiltDesign());
    varnel::ServiceChannel::SetAddress(std::string());
    Start();
    const std::string error = game::GameDataInternal::GetSystemString(7, -1);
    // Guards the wait below: an empty expected string could match an empty status text.
    ASSERT_FALSE(error.empty());
    ASSERT_TRUE(RunUntil([&] { return !panel.texts.empty() && panel.texts.back() == error; }));
    Settle();
    // A start-up error marks the download as aborted, unlike a notice that offers no patch, where
    // the flag stays false.
    EXPECT_TRUE(Prelogin()->isDownloadAborted());
    EXPECT_EQ(game::QXOrvoGamePlugin::nErrorCode, -1);
    EXPECT_EQ(server.TotalGets(), 0) << "the start-up stops before the content server";
    EXPECT_FALSE(journal.Has("awake login"));
}

TEST_F(ScenePreloginTest, ANoticeWithoutThisBuildOrWithPatchZeroStopsAtString5) {
    // The first notice has no line for build 12, the second has one with patch 0; the scene treats
    // both alike.
    for (const char* text : {"123\t7\n", "12\t0\n"}) {
        SCOPED_TRACE(text);
        Notice(text);
        // String 5 from the first round would otherwise end the second round's wait before its
        // scene had done anything.
        panel.texts.clear();
        Start();
        ASSERT_TRUE(RunUntil([&] { return Shows(5); }));
        Settle();
        EXPECT_FALSE(Prelogin()->isDownloadAborted());
        // Holds over both rounds, since both numbers keep counting: every request so far was for
        // the notice.
        EXPECT_EQ(server.TotalGets(), server.GetCount("/android/update.txt")) << "nothing but the notice";
        EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
        EXPECT_EQ(engine::ScreenSleep::Current(), engine::ScreenSleep::Timeout::SystemSetting);
        // Leaves prelogin so that the next Start gets a new scene and not the one that has already
        // stopped.
        game::SceneController::Instance()->SwitchScene("login");
        RunUntil([&] { return Prelogin() == nullptr; });
    }
}

TEST_F(ScenePreloginTest, ADamagedNoticeIsLoggedAndShowsString4NotTheStoresString5) {
    // The first three are values the parser calls unreadable and the last holds a NUL. None may
    // pass for a build without an entry, which would show string 5.
    for (const std::string& text : {std::string("\xEF\xBB\xBF" "12\t5\n"), std::string("12\t-5\n"),
                                    std::string("12\tabc\n"), std::string("12\t5\n\0", 6)}) {
        SCOPED_TRACE(text);
        // A new capture for each round, so the error line found belongs to this notice and not to
        // the one before.
        testing_support::LogCapture log;
        Notice(text);
        panel.texts.clear();
        Start();
        ASSERT_TRUE(RunUntil([&] { return Shows(4); }));
        // No frame has run since the wait, so this also proves that strings 4 and 5 differ in
        // text.
        EXPECT_FALSE(Shows(5));
        bool logged = false;
        for (const std::string& line : log.Lines(engine::LogType::Error))
            logged = logged || line.find("the update notice cannot be read") != std::string::npos;
        EXPECT_TRUE(logged);
        game::SceneController::Instance()->SwitchScene("login");
        RunUntil([&] { return Prelogin() == nullptr; });
    }
}

TEST_F(ScenePreloginTest, AnUnansweredOrNotModifiedNoticeShowsString4) {
    Notice("12\t5\n");
    // A 304 brings no body, so there is no notice to read although the server has answered.
    server.SetScript("/android/update.txt", {.status = 304});
    Start();
    ASSERT_TRUE(RunUntil([&] { return Shows(4); }));
    EXPECT_FALSE(Prelogin()->isDownloadAborted());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(engine::ScreenSleep::Current(), engine::ScreenSleep::Timeout::SystemSetting);

    // The request is counted but its answer held back, which lets the test look at the scene while
    // it waits.
    server.SetScript("/android/update.txt", {.hold = true});
    panel.texts.clear();
    game::SceneController::Instance()->SwitchScene("login");
    RunUntil([&] { return journal.Has("awake login"); });
    Start();
    // The first half made one request, so the second one marks the new scene's wait.
    ASSERT_TRUE(RunUntil([&] { return server.GetCount("/android/update.txt") >= 2; }));
    // Waiting for the notice: the screen stays awake.
    EXPECT_EQ(engine::ScreenSleep::Current(), engine::ScreenSleep::Timeout::NeverSleep);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    // Each frame now reports 11 seconds, so the wait for the notice times out in game time without
    // the test really waiting.
    ASSERT_TRUE(RunUntil([&] { return Shows(4); }, [] { return 11.0; }));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(engine::ScreenSleep::Current(), engine::ScreenSleep::Timeout::SystemSetting);
    server.Release();
}

TEST_F(ScenePreloginTest, AFailingDownloadRestartsThreeTimesThenWaitsForATap) {
    ServePatch(BuiltDesign());
    // It fails once the design bundle is in (a failure aborts the other running transfer):
    // the map bundle's first answer is held until then, on however slow a machine.
    server.SetScript("/android/5/mapbundle", {.hold = true});
    Start();
    ASSERT_TRUE(RunUntil([&] {
        const auto* design = game::QxAssetManager::Instance()->FindEntry("asset/design/en");
        // FindEntry gives null until the index has been read, so the pointer is tested before the
        // state.
        return design != nullptr && design->state == game::eAssetState::Downloaded;
    }));
    // The 404 is set before the release, so no restart can meet a good answer.
    server.SetScript("/android/5/mapbundle", {.status = 404});
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return Prelogin()->checkingTimes() == 4; }));
    Settle();
    // One first attempt and three restarts make four requests; after that the scene asks no more
    // by itself.
    EXPECT_EQ(server.GetCount("/android/5/mapbundle"), 4);
    EXPECT_TRUE(Shows(4));
    // Neither a finished file nor a partial one may stay behind, or a later run could find a
    // bundle that never came.
    EXPECT_FALSE(fs::exists(data.path() / "ufc" / "mapbundle"));
    EXPECT_FALSE(fs::exists(data.path() / "ufc" / "mapbundle.part"));

    // A tap restarts it; once the bundle is served the scene goes on.
    server.SetScript("/android/5/mapbundle", {});
    Prelogin()->OnContinueDownload();
    ASSERT_TRUE(RunUntil([&] { return journal.Has("awake login"); }));
    // The tap adds a fifth request for the map bundle only. The index and the design bundle stay
    // at one because they are kept across the restarts.
    EXPECT_EQ(server.GetCount("/android/5/mapbundle"), 5);
    EXPECT_EQ(server.GetCount("/android/5/design"), 1);
    EXPECT_EQ(server.GetCount("/android/5/" + Zeros), 1);
}

TEST_F(ScenePreloginTest, ACacheThatCannotBeWrittenShowsString11AndNeverRestarts) {
    ServePatch(BuiltDesign());
    // A folder stands where the partial file has to go, so opening that file for writing fails
    // while the download itself is fine.
    fs::create_directories(data.path() / "ufc" / "mapbundle.part");
    Start();
    ASSERT_TRUE(RunUntil([&] { return Shows(11); }));
    Settle();
    // The tap must have no effect here: the request count stays at one and checkingTimes at zero,
    // since fetching again would not make the cache writable.
    Prelogin()->OnContinueDownload();
    Settle();
    EXPECT_EQ(game::QxAssetManager::Instance()->filesDownloaded, -1);
    EXPECT_EQ(server.GetCount("/android/5/mapbundle"), 1);
    EXPECT_EQ(Prelogin()->checkingTimes(), 0u);
}

TEST_F(ScenePreloginTest, ADesignBundleThatDoesNotOpenIsNeverKeptOrTakenForItsData) {
    // The container is whole; the bundle in it is not one (its magic).
    std::vector<std::uint8_t> damaged = BuiltDesign();
    // Flips all bits of one byte and leaves the length alone, so the size in the index still fits
    // and only opening the bundle can show the damage.
    damaged[0] ^= 0xFF;
    ServePatch(damaged);
    testing_support::LogCapture log;
    Start();
    // A second request proves that the first copy was thrown away and not taken as current.
    ASSERT_TRUE(RunUntil([&] { return server.GetCount("/android/5/design") >= 2; }));
    EXPECT_FALSE(journal.Has("awake login")) << "no sign-in on data that did not come";
    // The good bundle has the same length as the damaged one, so replacing it while the scene runs
    // leaves the sizes in the index valid.
    ServePatch(BuiltDesign());
    ASSERT_TRUE(RunUntil([&] { return journal.Has("awake login"); }));
    EXPECT_TRUE(game::GameData::Instance().LastLoadInstalled());
    // Reaching login alone does not tell where the design data came from; the log line does.
    bool fromDownload = false;
    for (const std::string& line : log.Lines(engine::LogType::Log))
        fromDownload = fromDownload || line.find("came from the downloaded bundle") != std::string::npos;
    EXPECT_TRUE(fromDownload);
}

TEST_F(ScenePreloginTest, ADamagedDesignBundleInstallsNothingAndIsFetchedAgainOnTheRestart) {
    std::vector<std::uint8_t> damaged = BuiltDesign();
    {
        // A byte inside the hero table: its checksum fails.
        engine::BundleReader reader;
        ASSERT_TRUE(reader.Open(testing_support::resourceDir() / "asset/design/en.bundle", nullptr));
        const std::vector<std::uint8_t> heroes = *reader.Read("HeroDataPacket");
        // Finds the table by its bytes, which works because the bundle holds them unchanged and in
        // one piece; if it did not, the assertion below would stop the test.
        auto at = std::search(damaged.begin(), damaged.end(), heroes.begin(), heroes.end());
        ASSERT_NE(at, damaged.end());
        // Hits the middle of the table, for 1000 bytes the one at offset 500. The bundle's head
        // stays intact, so the damage comes to light when the table is read, later than in the
        // test above.
        at[static_cast<std::ptrdiff_t>(heroes.size() / 2)] ^= 0xFF;
    }
    ServePatch(damaged);
    Start();
    ASSERT_TRUE(RunUntil([&] { return server.GetCount("/android/5/design") >= 2; }));
    // Still damaged on the server: the restarts fetch it again each time.
    ServePatch(BuiltDesign());
    ASSERT_TRUE(RunUntil([&] { return journal.Has("awake login"); }));
    EXPECT_TRUE(game::GameData::Instance().LastLoadInstalled());
    // Only the damaged bundle is fetched again; the good map bundle survives the restarts.
    EXPECT_EQ(server.GetCount("/android/5/mapbundle"), 1);
}

} // namespace
