// The publisher plug-in over the SDK layer, against the development server's
// publisher side: start-up, notices, sign-in, the auth loop, the graph and
// the funnel.

#include "SceneTestWorld.h"
#include "varnel/VarnelTestService.h"

#include "core/ClientPrefs.h"
#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/platform/ExternalUrl.h"
#include "engine/system/Log.h"
#include "scenes/ILoginPanel.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneGlobal.h"
#include "support/LogCapture.h"
#include "support/DesignSource.h"
#include "support/TestSupport.h"
#include "varnel/SpriglyService.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <chrono>
#include <thread>

namespace {

using game::QXOrvoGamePlugin;
using State = game::QXOrvoGamePlugin::eOrvoPluginState;
using varnel_testing::PublisherService;

// The returns to login, with their reasons.
class ReasonGame final : public game::IGameServices {
public:
    // Stores the reason's type as a number, with -1 for a return without a reason, so that tests
    // can compare a whole run of returns with a plain vector.
    void SwitchLogin(std::optional<game::LoginReason> reason) override {
        reasons.push_back(reason ? static_cast<int>(reason->type) : -1);
        texts.push_back(reason ? reason->msg : std::string());
        // As the game's return to login does.
        QXOrvoGamePlugin::curOrvoState = State::Login;
    }
    void StartCrashReporting() override {}
    void ShowNoticeBoard(const std::string&) override {}
    void PlayBgm(const std::string&) override {}
    void StartTestBattle() override {}
    std::vector<int> reasons;
    std::vector<std::string> texts;
};

// Counts how often the plug-in asks for the panel to be redrawn; the refresh test reads that
// count.
class LoginPanel final : public game::ILoginPanel {
public:
    void RequireShowGIDAccount(const std::string&, const std::string&) override {}
    void MarkLoginPanelDirty() override { ++dirty; }
    int dirty = 0;
};

// Forgets what the plug-in and the layer keep before the service starts.
struct Fresh {
    // Puts the SDK layer, the plug-in's static members and the login state back to their starting
    // point, since an earlier test in the same process may have moved them.
    Fresh() {
        varnel_testing::ResetLayer();
        QXOrvoGamePlugin::ResetStatics();
        game::PlatformAnalytics::Install(nullptr);
        game::SceneGlobal::LoginState = game::eLoginState::Title;
    }
};

// Runs the plug-in against a publisher service of the test's own. Two things move it forward: an
// engine frame steps the plug-in's own loop, and `worker` steps the tasks a test starts by hand.
// The service answers from another thread, so a test waits for a condition with RunUntil instead
// of counting frames. Logic arranges or reads the service's side, the journal and `global` show
// which boxes came up, and `reasons` holds the returns to login.
class QXOrvoGamePluginTest : public scenes_testing::SceneTestWorld {
protected:
    QXOrvoGamePluginTest() {
        ::setenv("TACTICS_DATA_DIR", data.path().c_str(), 1);
        testing_support::installBuiltResources();
        game::GameData::Instance().LoadDesignDataFromBundle("en");
        // The application's language is set up long before the start-up.
        (void)game::VyrGlobal::Instance();
        // The fixture keeps a share of the object it installs, so the tests can read the recorded
        // returns.
        reasons = std::make_shared<ReasonGame>();
        game::SceneServices::InstallGame(reasons);
        game::ILoginPanel::Register(&loginPanel);
        QXOrvoGamePlugin::Hooks hooks;
        // The browser's own rule on what it opens, without a browser.
        hooks.openUrl = [this](const std::string& url) {
            // Recorded before the address is judged, so `opened` counts refused links as well as
            // accepted ones.
            opened.push_back(url);
            return engine::ExternalUrl::IsSafeToOpen(url);
        };
        QXOrvoGamePlugin::InstallHooks(std::move(hooks));
        QXOrvoGamePlugin::Touch();
    }
    ~QXOrvoGamePluginTest() override {
        // Drops unfinished tasks first, while the panel, the service and the hooks they may use
        // are still there.
        worker.Clear();
        game::ILoginPanel::Unregister(&loginPanel);
        QXOrvoGamePlugin::Untouch();
        // One frame between Untouch and the resets lets work put off to the next frame end while
        // the layer still has its state.
        Run(1);
        varnel_testing::ResetLayer();
        QXOrvoGamePlugin::ResetStatics();
        game::SceneGlobal::LoginState = game::eLoginState::Title;
    }

    // Frames (the service answers from its own thread) until `done`.
    bool RunUntil(const std::function<bool()>& done, int frames = 900, double seconds = 1.0 / 30.0) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. The default 900 frames of a thirtieth of a second make 30
        // seconds of game time; a larger `seconds` passes the same time in fewer frames.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.Frame(seconds);
            worker.Update();
            // Gives the service's thread real time to answer. Without the pause the frames could
            // run out before a reply arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Frames of a thirtieth of a second, stepping the test's executor too.
    void Frames(int count) {
        // Has no pause and no early end, unlike RunUntil: it passes a fixed span of game time, 30
        // frames to the second, where a test wants to see what does or does not happen meanwhile.
        for (int i = 0; i < count; ++i) {
            engine.Frame(1.0 / 30.0);
            worker.Update();
        }
    }
    // Runs a task on the test's executor until it ends.
    bool RunTask(game::RoutinePtr task, int frames = 900) {
        // Adding a task to the executor starts it. The wait is for an idle executor, so a task
        // started earlier has to end as well; false means something was still running when the
        // frames ran out.
        worker + task;
        return RunUntil([&] { return worker.isIdle(); }, frames);
    }
    template <class Fn>
    auto Logic(Fn fn) {
        // The plain auto return type drops references, so what a test reads is its own copy while
        // the service's thread carries on.
        return service.With(fn);
    }
    // The funnel steps the service received, after a flush.
    std::vector<std::string> Funnel() {
        // The flush only sends the events on their way, so the list is read after the channel has
        // nothing pending. It holds the steps since the service started, not since the last call,
        // which is why tests compare its size or its tail. Events of other kinds are left out.
        QXOrvoGamePlugin::spriglyFlushEvents();
        RunUntil([] { return varnel::ServiceChannel::Pending() == 0; });
        std::vector<std::string> steps;
        for (const auto& event : Logic([](devserver::DevPublisherLogic& l) { return l.Analytics(); }))
            if (event.kind == "sequential") steps.push_back(event.event.at("value"));
        return steps;
    }
    // Returns nothing because gtest's ASSERT macros work only in functions that return void.
    void StartUp() {
        ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoInitPlugin()));
        // This is the plug-in's own state. SceneGlobal::LoginState, which says how far the scene
        // has come, is set separately by the tests.
        ASSERT_EQ(QXOrvoGamePlugin::curOrvoState, State::Login);
    }
    // Brings the auth loop to the login screen with the start-up's check done.
    void ToLoginScreen() {
        StartUp();
        Run(3);
        // Set after the start-up, when the plug-in is already in its Login state; the wait for the
        // update check is then run to its end. Tests that need that wait to stay open repeat these
        // steps and start it themselves.
        game::SceneGlobal::LoginState = game::eLoginState::Title_Ok;
        ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoWaitUpdate()));
    }
    int Calls(const std::string& op) {
        // Counts from the start of the service, so a test that cares about one step compares with
        // a count taken before it.
        return Logic([&](devserver::DevPublisherLogic& l) { return l.Calls(op); });
    }
    // The failure's kind on its line, then its code.
    std::string LoginError(int code, varnel::Error::Kind kind = varnel::Error::Kind::Refused)
    {
        // The kind's number is the index into FailureKindStrings, whose entry names the line of
        // text. The second line carries the code, so a refusal with -5 and one with -7 share the
        // first line and differ in the second.
        const int line = QXOrvoGamePlugin::FailureKindStrings[static_cast<int>(kind)];
        return game::GameData::GetUIString(game::PanelUiDefine::LOGIN_ERROR, line) + "\n" +
               game::GameData::GetUIString(game::PanelUiDefine::LOGIN_ERROR, 1, "error", "1", std::to_string(code));
    }

    // The first member is destroyed last, so the folder outlives the service and the executor.
    testing_support::TempDir data;
    // Has to stay ahead of `service`: members are constructed in the order they are declared, and
    // the reset must come before the service sets itself up.
    Fresh fresh;
    PublisherService service;
    game::QxCoroutineExecuter worker;
    std::shared_ptr<ReasonGame> reasons;
    LoginPanel loginPanel;
    std::vector<std::string> opened;
};

TEST_F(QXOrvoGamePluginTest, StartUpEntersLoginReportsItsFunnelAndTakesBothAddressesFromTheExtras) {
    StartUp();
    EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, 0);
    EXPECT_TRUE(QXOrvoGamePlugin::varnelInitialized());
    EXPECT_EQ(QXOrvoGamePlugin::GetAccbinderURL(), "http://127.0.0.1:1/accbinder");
    EXPECT_EQ(QXOrvoGamePlugin::GetCDNServerIP(), "http://127.0.0.1:2/");
    EXPECT_EQ(QXOrvoGamePlugin::GetBillingServiceURL(), "https://pay.example.com/notify");
    EXPECT_EQ(QXOrvoGamePlugin::GetAccbinderGameName(), "vyrorvo");
    // "SDK_INIT_S" came before the SDK and is lost.
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"SDK_INIT_E", "LANG_SEL_S", "LANG_SEL_E"}));

    // The second run still has to end by itself; the counts below show that it neither initialises
    // the SDK again nor reports a step twice.
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoInitPlugin()));
    EXPECT_EQ(Calls("initialize"), 1);
    EXPECT_EQ(Funnel().size(), 3u) << "a second start-up does nothing";
}

TEST_F(QXOrvoGamePluginTest, WithoutAnAddressTheStartUpStaysInInitWithMinusOne) {
    // The service is still running; what is taken away is the address the SDK would reach it by.
    varnel::ServiceChannel::SetAddress(std::string());
    testing_support::LogCapture log;
    // The start-up ends by itself on failure too, leaving its outcome in the state and the error
    // code.
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoInitPlugin()));
    EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Init);
    EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, -1);
    EXPECT_FALSE(QXOrvoGamePlugin::varnelInitialized());
    const auto warnings = log.Lines(engine::LogType::Warning);
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                           [](const std::string& l) { return l.find("Orvo Varnel initialization fail.") != std::string::npos; }),
              warnings.end());
}

TEST_F(QXOrvoGamePluginTest, AFlushSendsOnlyWhatWasMarkedCustomisedEventsFirst) {
    QXOrvoGamePlugin::spriglyFlushEvents();
    EXPECT_EQ(varnel::ServiceChannel::Pending(), 0u) << "no marks: the SDK is not asked";
    StartUp();
    // Flushes the start-up's own marks, so that `before` is a settled base to count from.
    Funnel();
    const std::size_t before = Logic([](devserver::DevPublisherLogic& l) { return l.Analytics().size(); });
    // Of the three sequential calls one arrives as a step: the total of before + 2 below is one
    // customised event and one sequential event.
    QXOrvoGamePlugin::spriglySequentialEvents("ACTIVITY", 168);
    QXOrvoGamePlugin::spriglySequentialEvents("MISSION", 170);
    QXOrvoGamePlugin::spriglySequentialEvents("ACTIVITY", 170);
    // The event is handed to the SDK's service here; the mark on the next line is what makes the
    // flush ask for customised events.
    QXOrvoGamePlugin::getSpriglyService()->trackCustomizedEvent(R"({"L_SVR":"HERO3"})", "MONEY");
    QXOrvoGamePlugin::MarkCustomizedEvent();
    Funnel();
    const auto events = Logic([](devserver::DevPublisherLogic& l) { return l.Analytics(); });
    ASSERT_EQ(events.size(), before + 2);
    // It comes first although it was marked last: the flush orders by kind, not by the order of
    // the marks.
    EXPECT_EQ(events[before].kind, "customized");
    EXPECT_EQ(events[before].event.at("name"), "MONEY");
    EXPECT_EQ(events[before + 1].event.at("value"), "TUT_1V1_FREE");
}

TEST_F(QXOrvoGamePluginTest, MaintenanceReturnsToLoginUnlessTheUserIsWhiteListed) {
    Logic([](devserver::DevPublisherLogic& l) { return l.maintenance = true; });
    ToLoginScreen();
    // The check answers maintenance with a return to login and not with an endless wait, which is
    // why ToLoginScreen came to its end here.
    ASSERT_EQ(reasons->reasons, std::vector<int>{5});
    EXPECT_EQ(reasons->texts[0], "");

    // Maintenance stays switched on at the service, so whatever changes below comes from the white
    // list.
    Logic([](devserver::DevPublisherLogic& l) { return l.whiteList = true; });
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoCheckUpdate()));
    // Run a second time to show that the note to a white-listed user does not come back.
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoCheckUpdate()));
    EXPECT_EQ(reasons->reasons.size(), 1u) << "a white-listed user is not in maintenance";
    EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(),
                         "confirm box: Server is maintenance now!\nBut you are the whitelist user."),
              1)
        << "the note shows once a run";
    EXPECT_FALSE(QXOrvoGamePlugin::IsMaintenance());
}

TEST_F(QXOrvoGamePluginTest, AForcedUpdateAsksAgainEveryHalfSecondAndOpensTheStoreEachTime) {
    Logic([](devserver::DevPublisherLogic& l) { return l.forceUpdate = true; });
    StartUp();
    Run(3);
    game::SceneGlobal::LoginState = game::eLoginState::Title_Ok;
    // Started without waiting for its end, since the task keeps asking as long as the update is
    // forced.
    worker + QXOrvoGamePlugin::coOrvoWaitUpdate();
    const std::string box = "confirm box: " + game::GameData::GetCommonString(70);
    ASSERT_TRUE(RunUntil([&] { return opened.size() == 1; }));
    ASSERT_FALSE(global->boxes.empty());
    EXPECT_EQ(global->boxes.back().request->parm1, game::GameData::GetCommonString(71));
    // The next check goes out half a second after the box, not before.
    const double shown = global->boxes.back().at;
    // Holding the answer keeps the next check pending once it is out, so the pending count shows
    // when it left.
    service.publisher.Hold("notice");
    // A frame adds about 0.033 seconds, so the last one started here ends before 0.484, still
    // short of the half second. The loop after it runs on to 0.7, by when the check must be out.
    while (engine::Time::RealtimeSinceStartup() < shown + 0.45) {
        EXPECT_EQ(varnel::ServiceChannel::Pending(), 0u) << engine::Time::RealtimeSinceStartup() - shown;
        Frames(1);
    }
    while (engine::Time::RealtimeSinceStartup() < shown + 0.7) Frames(1);
    EXPECT_EQ(varnel::ServiceChannel::Pending(), 1u);
    service.publisher.Release();
    // A second opening means that the released check again found the update forced and the player
    // was sent to the store once more.
    ASSERT_TRUE(RunUntil([&] { return opened.size() >= 2; }));
    EXPECT_GE(std::count(journal.events.begin(), journal.events.end(), box), 2);
    EXPECT_EQ(opened[0], "https://store.example.com/app/vyrorvo");
    EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Fail);
    EXPECT_FALSE(worker.isIdle()) << "the wait goes on while the update is forced";
    // The waiting task needs no restart: its next check finds the update no longer forced and lets
    // it end.
    Logic([](devserver::DevPublisherLogic& l) { return l.forceUpdate = false; });
    EXPECT_TRUE(RunUntil([&] { return worker.isIdle(); }));
}

TEST_F(QXOrvoGamePluginTest, AForcedUpdateWhoseStoreLinkCannotBeOpenedSaysSoBeforeItsBoxComesBack)
{
    Logic([](devserver::DevPublisherLogic& l) {
        l.marketLink = "javascript:alert(1)";
        return l.forceUpdate = true;
    });
    StartUp();
    Run(3);
    game::SceneGlobal::LoginState = game::eLoginState::Title_Ok;
    testing_support::LogCapture log;
    worker + QXOrvoGamePlugin::coOrvoWaitUpdate();
    // Refused links are recorded too, so a second entry means that a whole round has passed: the
    // update box, the refusal, its message and the update box again.
    ASSERT_TRUE(RunUntil([&] { return opened.size() >= 2; }));
    const std::string update = "confirm box: " + game::GameData::GetCommonString(70);
    const std::string unusable =
        "confirm box: " +
        game::GameData::GetUIString(game::PanelUiDefine::LOGIN_ERROR, QXOrvoGamePlugin::UnusableStoreLinkString);
    // Guards the search below: if the text were missing from the string table, a box with no text
    // would match.
    ASSERT_NE(unusable, "confirm box: ");
    const auto first = std::find(journal.events.begin(), journal.events.end(), update);
    ASSERT_NE(first, journal.events.end());
    // Each search starts where the one before it ended, so finding all three boxes proves their
    // order and not just their presence.
    const auto said = std::find(first, journal.events.end(), unusable);
    ASSERT_NE(said, journal.events.end()) << "the refused link is told";
    EXPECT_NE(std::find(said, journal.events.end(), update), journal.events.end()) << "then the update asks again";
    const auto warnings = log.Lines(engine::LogType::Warning);
    // The log names the refused link itself, which the player's message leaves to it.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("javascript:alert(1)") != std::string::npos;
    }));
    Logic([](devserver::DevPublisherLogic& l) { return l.forceUpdate = false; });
    EXPECT_TRUE(RunUntil([&] { return worker.isIdle(); }));
}

TEST_F(QXOrvoGamePluginTest, AnOptionalUpdateIsOfferedOnceAndAFailedCheckAsksForAllNoticesAgain) {
    Logic([](devserver::DevPublisherLogic& l) {
        // The notice of type 2 is the optional update and the one of type 4 a page. Neither gets
        // through while the check fails with -9.
        l.notices = {{2, "Version 2 is out"}, {4, "Page"}};
        return l.failures["notice"] = -9;
    });
    StartUp();
    Run(3);
    game::SceneGlobal::LoginState = game::eLoginState::Title_Ok;
    worker + QXOrvoGamePlugin::coOrvoWaitUpdate();
    // With the second call out, the first failure has been handled, so the flag read next shows
    // what a failure leaves behind.
    ASSERT_TRUE(RunUntil([&] { return Calls("notice") >= 2; }));
    EXPECT_TRUE(QXOrvoGamePlugin::isNoticeStartupOnly) << "a failed check keeps asking for system and page notices";
    EXPECT_EQ(Logic([](devserver::DevPublisherLogic& l) { return l.LastBody("notice").at("types").size(); }), 5u);
    // Set before the failure is lifted, because the offer comes up with the first good reply and
    // takes whatever answer is in place then.
    global->customAnswer = game::MsgboxAck::Yes;
    Logic([](devserver::DevPublisherLogic& l) { return l.failures.erase("notice"); });
    ASSERT_TRUE(RunUntil([&] { return worker.isIdle(); }));
    EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(), "yes/no box: Version 2 is out"), 1);
    // The journal holds a box's text only, so the button captions are checked on the recorded
    // request.
    const auto offer = std::find_if(global->boxes.begin(), global->boxes.end(),
                                    [](const auto& b) { return b.request->title == "Version 2 is out"; });
    ASSERT_NE(offer, global->boxes.end());
    EXPECT_EQ(offer->request->parm1, game::GameData::GetCommonString(73));
    EXPECT_EQ(offer->request->parm2, game::GameData::GetCommonString(74));
    EXPECT_EQ(opened.size(), 1u) << "Yes opened the store once; the retry passed without a box";
    EXPECT_FALSE(QXOrvoGamePlugin::isNoticeStartupOnly);
    // The page notice is kept for later display; the update notice was used up by the offer and is
    // not in this list.
    ASSERT_EQ(QXOrvoGamePlugin::noticePageInfos.size(), 1u);
    EXPECT_EQ(QXOrvoGamePlugin::noticePageInfos[0].title, "Page");
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoCheckUpdate()));
    // After one good check the list of requested types shrinks from five to three.
    EXPECT_EQ(Logic([](devserver::DevPublisherLogic& l) { return l.LastBody("notice").at("types").size(); }), 3u);
    EXPECT_EQ(game::QXPluginDefine::Define("ACC_BINDER_API_PATH"), "http://127.0.0.1:1/accbinder");
}

TEST_F(QXOrvoGamePluginTest, TheNoticeExtrasGiveTheAddressesAndTheirDefaults) {
    EXPECT_TRUE(QXOrvoGamePlugin::IsForceUpdate()) << "before any payload";
    EXPECT_TRUE(QXOrvoGamePlugin::IsMaintenance());
    EXPECT_EQ(QXOrvoGamePlugin::GetBillingServiceURL(), "http://error");
    // The extra is JSON text held as a string in a map, so it is parsed separately from the
    // payload that carried it. Here that text is readable but has no billing entry.
    QXOrvoGamePlugin::noticeAppExtraInfos = {{"gameServerIP", R"({"gameserver":"https://b/acc"})"}};
    EXPECT_EQ(QXOrvoGamePlugin::GetBillingServiceURL(), "") << "only the member is missing";
    EXPECT_EQ(QXOrvoGamePlugin::GetAccbinderURL(), "https://b/acc");
    // Text that cannot be parsed gives the same error address as having no payload at all, unlike
    // readable text with the entry left out.
    QXOrvoGamePlugin::noticeAppExtraInfos = {{"gameServerIP", "[[[not json"}};
    EXPECT_EQ(QXOrvoGamePlugin::GetBillingServiceURL(), "http://error");
    // The address set by hand wins even though the payload at this point is still unreadable.
    QXOrvoGamePlugin::SetAccbinderUrl("http://127.0.0.1:9/accbinder");
    EXPECT_EQ(QXOrvoGamePlugin::GetAccbinderURL(), "http://127.0.0.1:9/accbinder") << "--accbinder wins";
    EXPECT_EQ(QXOrvoGamePlugin::getCountryCode(), "JP") << "without the SDK";
    EXPECT_EQ(QXOrvoGamePlugin::VarnelLanguageOf(game::VyrGlobal::eLanguageMode::JP), varnel::VarnelSDK::VarnelEnglish);
    EXPECT_EQ(QXOrvoGamePlugin::VarnelLanguageOf(game::VyrGlobal::eLanguageMode::BIG5),
              varnel::VarnelSDK::VarnelChineseTraditional);
    EXPECT_EQ(QXOrvoGamePlugin::getVarnelInfo(), "info is NONE.");
}

TEST_F(QXOrvoGamePluginTest, ANoticesBinderThatIsNeitherHttpsNorLocalIsNotHandedOn) {
    Logic([](devserver::DevPublisherLogic& l) {
        l.SetAddresses("http://binder.example.com/accbinder", "http://127.0.0.1:2/", "https://pay");
        return 0;
    });
    // Given a value first, so that a refused address shows as this one kept and not merely as
    // nothing set.
    game::QXPlugin::SetAccbinderURL("https://kept.example.com/acc");
    ToLoginScreen();
    EXPECT_EQ(game::QXPluginDefine::Define("ACC_BINDER_API_PATH"), "https://kept.example.com/acc");
}

TEST_F(QXOrvoGamePluginTest, APlatformSignInReachesGameWithTheProfileAndTheFriendsAndAHeldTokenRefreshes) {
    ToLoginScreen();
    // The argument 1 signs in through the platform; the tests that pass 0 end up as guests.
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Game);
    EXPECT_EQ(QXOrvoGamePlugin::getOwnerAccessToken(), "orvo-token-dev1");
    EXPECT_EQ(QXOrvoGamePlugin::ownerUserKey, "orvo-dev1");
    EXPECT_EQ(QXOrvoGamePlugin::ownerProviderId, QXOrvoGamePlugin::AuthProviderORVO);
    EXPECT_EQ(QXOrvoGamePlugin::ownerDisplayName, "Ayla");
    EXPECT_EQ(QXOrvoGamePlugin::ownerPictureUrl, "https://pictures.example.com/orvo-dev1/small");
    EXPECT_EQ(QXOrvoGamePlugin::gameFriendsUserKeyList, std::vector<std::string>{"orvo-dev2"});
    const std::vector<std::string> steps = Funnel();
    // The funnel also holds the start-up's steps, so the last six are cut out to compare the
    // sign-in by itself.
    const std::vector<std::string> login(steps.end() - 6, steps.end());
    EXPECT_EQ(login, (std::vector<std::string>{"SDK_LOGIN_S", "SDK_LOGIN_E", "SDK_PROFILE_S", "SDK_PROFILE_E",
                                               "SDK_GET_FRIENDS_S", "SDK_GET_FRIENDS_E"}));

    // Puts the plug-in back before the sign-in without taking its token away, so the same call now
    // goes through a refresh.
    QXOrvoGamePlugin::curOrvoState = State::Login;
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    EXPECT_EQ(Calls("refresh"), 1);
    EXPECT_EQ(Calls("signIn"), 1) << "a held token refreshes instead";
    EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Game);
}

TEST_F(QXOrvoGamePluginTest, AFailedSignInShowsItsCodeUnlessThePlayerCancelledOrRejectedTheTerms) {
    ToLoginScreen();
    // Built for -5, the one code in the list whose failure the player is to be told about. The
    // other two still leave their code in nErrorCode.
    const std::string box = "confirm box: " + game::GameData::GetCommonString(31) + "\n" + LoginError(-5);
    for (const int code : {-62081, -61954, -5}) {
        journal.events.clear();
        Logic([code](devserver::DevPublisherLogic& l) { return l.failures["signIn"] = code; });
        QXOrvoGamePlugin::curOrvoState = State::Login;
        ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(0)));
        EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Login) << code;
        EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, code);
        EXPECT_EQ(journal.Has(box), code == -5) << code;
    }
    // A sign-in under way holds the loop for an hour, so its failure has to end that hold or the
    // checks would stay away.
    EXPECT_TRUE(QXOrvoGamePlugin::timeCheckLogin.IsTimeUp()) << "a failure lets the loop run at once";
}

TEST_F(QXOrvoGamePluginTest, EveryKindOfSignInFailureIsToldApartInTheBox)
{
    ToLoginScreen();
    using Kind = varnel::Error::Kind;
    struct Case {
        const char* name;
        // Makes the service fail in one way. The number it returns merely gives Logic something to
        // hand back and is not looked at.
        std::function<int(devserver::DevPublisherLogic&)> arrange;
        int code;
        Kind kind;
    };
    const int network = QXOrvoGamePlugin::NetworkError;
    const int malformed = varnel::Error::BadReplyError;
    // Code and kind have to be read together: a 401 and a 500 both end as the network error and
    // differ in kind, while the 401 and the refusal with -5 share a kind and differ in code.
    const std::vector<Case> cases{
        {"a refusal", [](auto& l) { return l.failures["signIn"] = -5; }, -5, Kind::Refused},
        {"401", [](auto& l) { return l.statuses["signIn"] = 401; }, network, Kind::Refused},
        {"500", [](auto& l) { return l.statuses["signIn"] = 500; }, network, Kind::ServerError},
        {"204", [](auto& l) { return l.statuses["signIn"] = 204; }, malformed, Kind::Malformed},
        {"a redirect", [](auto& l) { return l.statuses["signIn"] = 302; }, network, Kind::Malformed},
        {"wrong types", [](auto& l) { return static_cast<int>(l.wrongTypes.insert("signIn").second); }, malformed,
         Kind::Malformed},
    };
    std::set<std::string> texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.events.clear();
        Logic([&](devserver::DevPublisherLogic& l) {
            // The arrangements of the case before would otherwise add up, and the first one to
            // apply would hide the new one.
            l.failures.clear();
            l.statuses.clear();
            l.wrongTypes.clear();
            return c.arrange(l);
        });
        QXOrvoGamePlugin::curOrvoState = State::Login;
        ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(0)));
        EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, c.code);
        EXPECT_EQ(QXOrvoGamePlugin::nErrorKind, c.kind);
        const std::string box =
            "confirm box: " + game::GameData::GetCommonString(31) + "\n" + LoginError(c.code, c.kind);
        EXPECT_TRUE(journal.Has(box)) << box;
        texts.insert(box);
    }
    // Six cases give five texts. The redirect is malformed as well, but it carries the network
    // code and so keeps a text of its own.
    EXPECT_EQ(texts.size(), cases.size() - 1) << "only a 204 and wrong types read alike: both are malformed replies";
    // The service gone: nobody answers.
    service.publisher.Stop();
    journal.events.clear();
    QXOrvoGamePlugin::curOrvoState = State::Login;
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(0)));
    EXPECT_EQ(QXOrvoGamePlugin::nErrorKind, Kind::Unreachable);
    EXPECT_TRUE(journal.Has("confirm box: " + game::GameData::GetCommonString(31) + "\n" +
                            LoginError(network, Kind::Unreachable)));
    std::set<std::string> lines;
    // The set drops duplicates, so four entries mean four different lines. The check after it
    // rules out that one of the four is a missing string.
    for (int kind = 0; kind < 4; ++kind)
        lines.insert(
            game::GameData::GetUIString(game::PanelUiDefine::LOGIN_ERROR, QXOrvoGamePlugin::FailureKindStrings[kind]));
    EXPECT_EQ(lines.size(), 4u) << "four texts of the shipped strings, none empty";
    EXPECT_FALSE(lines.count(""));
}

TEST_F(QXOrvoGamePluginTest, ASignInHoldsTheLoopAnHourAndSuccessPutsItThirtySecondsOff) {
    ToLoginScreen();
    service.publisher.Hold("signIn");
    worker + QXOrvoGamePlugin::authSignIn(QXOrvoGamePlugin::AuthProviderGuest);
    // From here the request is known to be at the service and held there, so the checks that
    // follow look at a sign-in still under way.
    ASSERT_TRUE(RunUntil([&] { return service.publisher.Arrived("signIn") == 1; }));
    // The hold is 3600 seconds; the margin leaves room for the frames spent waiting for the
    // request to arrive.
    EXPECT_GT(QXOrvoGamePlugin::timeCheckLogin.GetLifeSeconds(), 3500.0f);
    // The login screen shows the wait sign while the sign-in is out.
    ASSERT_FALSE(global->rabbit.empty());
    EXPECT_EQ(global->rabbit.back().change, "shown: ");
    // A second of game time shows that the wait sign stays up and is not a brief flash.
    Frames(30);
    EXPECT_EQ(global->rabbit.back().change, "shown: ");
    service.publisher.Release();
    ASSERT_TRUE(RunUntil([&] { return worker.isIdle(); }));
    EXPECT_EQ(global->rabbit.back().change, "hidden");
    // Success replaces the hour with 30 seconds. Some may have run off by the time the executor
    // was seen idle, hence the range from 25 to 30.
    const float left = QXOrvoGamePlugin::timeCheckLogin.GetLifeSeconds();
    EXPECT_GT(left, 25.0f);
    EXPECT_LE(left, 30.0f);
    EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Game);
}

TEST_F(QXOrvoGamePluginTest, APurchaseHoldsTheChecksAnHourSuccessPutsThemThirtySecondsOffAndAFailureFreesThem) {
    ToLoginScreen();
    // The login screen has already made its own check, so later counts are compared with this one.
    const int notices = Calls("notice");
    service.publisher.Hold("purchase");
    worker + QXOrvoGamePlugin::billingDoPurchase("gems60", "trade-1", R"({"qx_trade_id":"trade-1","item":"1"})");
    ASSERT_TRUE(RunUntil([&] { return service.publisher.Arrived("purchase") == 1; }));
    EXPECT_GT(QXOrvoGamePlugin::timeCheckLogin.GetLifeSeconds(), 3500.0f);
    // While the store's sheet is up the loop's notice check waits.
    QXOrvoGamePlugin::isNeedCheckUpdate = true;
    // Two seconds of game time with a check due: it would have gone out by now if the purchase did
    // not hold the loop.
    Frames(60);
    EXPECT_EQ(Calls("notice"), notices);
    service.publisher.Release();
    ASSERT_TRUE(RunUntil([&] { return worker.isIdle(); }));
    EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, 0);
    const float left = QXOrvoGamePlugin::timeCheckLogin.GetLifeSeconds();
    EXPECT_GT(left, 25.0f);
    EXPECT_LE(left, 30.0f);
    // The check asked for above is still due after the success, but now waits for the 30 seconds
    // to pass.
    EXPECT_EQ(Calls("notice"), notices);

    // The check has been due since the first purchase. If this failure did not free the loop, the
    // 30 frames allowed at the end, one second, would be too few for it to go out.
    Logic([](devserver::DevPublisherLogic& l) { return l.failures["purchase"] = QXOrvoGamePlugin::BillingAppStoreCancelError; });
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::billingDoPurchase("gems60", "trade-2", "{}")));
    EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, QXOrvoGamePlugin::BillingAppStoreCancelError);
    // A failed purchase lets the check run at once.
    EXPECT_TRUE(RunUntil([&] { return Calls("notice") == notices + 1; }, 30));
}

TEST_F(QXOrvoGamePluginTest, TheLoopRefreshesOnlyPlatformUsersAndAFailedRefreshInGameReturnsToLogin) {
    ToLoginScreen();
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(0)));
    ASSERT_EQ(QXOrvoGamePlugin::ownerProviderId, QXOrvoGamePlugin::AuthProviderGuest);
    game::SceneGlobal::LoginState = game::eLoginState::Login_Ok;
    // Ending the timer and raising the flag makes a login check due at the loop's next step,
    // without passing the time in frames.
    QXOrvoGamePlugin::timeCheckLogin.End();
    QXOrvoGamePlugin::isNeedCheckLogin = true;
    // The lowered flag shows that the loop did take up the check; the frames after it give a
    // refresh, had one been started, time to reach the service.
    ASSERT_TRUE(RunUntil([] { return !QXOrvoGamePlugin::isNeedCheckLogin; }));
    Run(5);
    EXPECT_EQ(Calls("refresh"), 0) << "guests are never refreshed";

    // Changing the provider alone is enough to make the same signed-in user one that the loop
    // refreshes.
    QXOrvoGamePlugin::ownerProviderId = QXOrvoGamePlugin::AuthProviderORVO;
    Logic([](devserver::DevPublisherLogic& l) { return l.failures["refresh"] = -7; });
    QXOrvoGamePlugin::timeCheckLogin.End();
    QXOrvoGamePlugin::isNeedCheckLogin = true;
    ASSERT_TRUE(RunUntil([&] { return !reasons->reasons.empty(); }));
    // In game a refused refresh sends the player back to login, and the reason's text names the
    // failure and its code.
    EXPECT_EQ(reasons->reasons[0], 4);
    EXPECT_EQ(reasons->texts[0], LoginError(-7));
}

TEST_F(QXOrvoGamePluginTest, ARefreshFailingBeforeTheGameLoginOrOnTheNetworkOnlyShowsTheOverlay) {
    ToLoginScreen();
    // The scene stays at Title_Ok after this, short of the game's login, and so the refused
    // refresh below does not return to login.
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    global->rabbit.clear(); // the sign-in's wait sign
    Logic([](devserver::DevPublisherLogic& l) { return l.failures["refresh"] = -7; });
    worker + QXOrvoGamePlugin::authRefresh();
    // Steps of a tenth of a second; the time the overlay stays up is measured in these frames.
    ASSERT_TRUE(RunUntil([&] { return worker.isIdle(); }, 900, 0.1));
    EXPECT_EQ(loginPanel.dirty, 1);
    EXPECT_TRUE(reasons->reasons.empty());
    const std::string overlay = "shown: " + game::GameData::GetCommonString(85);
    ASSERT_EQ(global->rabbit.size(), 2u);
    EXPECT_EQ(global->rabbit[0].change, overlay);
    EXPECT_EQ(global->rabbit[1].change, "hidden");
    // For a second and a half, in frames of a tenth.
    EXPECT_GE(global->rabbit[1].at - global->rabbit[0].at, 1.5 - 1e-6);
    // The upper bound is the second and a half plus two frames of a tenth. The small term takes up
    // rounding in the added times.
    EXPECT_LE(global->rabbit[1].at - global->rabbit[0].at, 1.7 + 1e-6);
    // Now the player is in game, where a refusal would return to login, so the second refresh
    // shows that a network error does not.
    game::SceneGlobal::LoginState = game::eLoginState::Map_Ok;
    service.publisher.Hold("refresh");
    worker + QXOrvoGamePlugin::authRefresh();
    // The count includes the first refresh, which was answered without a hold.
    ASSERT_TRUE(RunUntil([&] { return service.publisher.Arrived("refresh") == 2; }));
    // Thirty seconds without an answer: the network error.
    ASSERT_TRUE(RunUntil([&] { return worker.isIdle(); }, 100, 1.0));
    // Let go after the time limit has passed, when the refresh has already ended with the network
    // error.
    service.publisher.Release();
    EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, QXOrvoGamePlugin::NetworkError);
    EXPECT_EQ(loginPanel.dirty, 2);
    ASSERT_EQ(global->rabbit.size(), 4u);
    EXPECT_EQ(global->rabbit[2].change, overlay);
    EXPECT_TRUE(reasons->reasons.empty());
}

TEST_F(QXOrvoGamePluginTest, TheLoopAsksTheGuestResetFromTheLoginScreenAndTheMigrationOnceLoggedIn) {
    ToLoginScreen();
    global->customAnswer = game::MsgboxAck::Yes;
    // Makes the service put a question to the player with its next answer, here the one to the
    // guest sign-in.
    Logic([](devserver::DevPublisherLogic& l) { return l.nextQuestion = "resetGuest"; });
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(0)));
    // The question is asked by the plug-in's loop and not by the sign-in task, so the answer
    // arrives some frames after that task has ended.
    ASSERT_TRUE(RunUntil([&] { return Logic([](devserver::DevPublisherLogic& l) { return l.Answers().size(); }) == 1u; }));
    EXPECT_TRUE(journal.Has("yes/no box: " + game::GameData::GetUIString(game::PanelUiDefine::PANEL_CONFIG, 62)));
    EXPECT_EQ(Logic([](devserver::DevPublisherLogic& l) { return l.Answers()[0].at("answer"); }), true);

    global->customAnswer = game::MsgboxAck::No;
    Logic([](devserver::DevPublisherLogic& l) { return l.nextQuestion = "migrateData"; });
    QXOrvoGamePlugin::curOrvoState = State::Game;
    worker + QXOrvoGamePlugin::authSignIn(QXOrvoGamePlugin::AuthProviderORVO);
    ASSERT_TRUE(RunUntil([&] { return worker.isIdle(); }));
    // Frames in which the loop would have asked, had the scene's state not held it back.
    Run(10);
    const std::string migration = "yes/no box: " + game::GameData::GetUIString(game::PanelUiDefine::PANEL_CONFIG, 52);
    EXPECT_FALSE(journal.Has(migration)) << "not before the game login";
    // No new request is made here: the question from the sign-in was kept, and reaching the game
    // login brings it up.
    game::SceneGlobal::LoginState = game::eLoginState::Login_Ok;
    ASSERT_TRUE(RunUntil([&] { return Logic([](devserver::DevPublisherLogic& l) { return l.Answers().size(); }) == 2u; }));
    EXPECT_TRUE(journal.Has(migration));
    // The guest reset is answered with true or false, the migration with a number: 2 for No, and 0
    // for Yes in the round below.
    EXPECT_EQ(Logic([](devserver::DevPublisherLogic& l) { return l.Answers()[1].at("answer"); }), 2);

    // Yes loads the data the platform account already has.
    global->customAnswer = game::MsgboxAck::Yes;
    Logic([](devserver::DevPublisherLogic& l) { return l.nextQuestion = "migrateData"; });
    worker + QXOrvoGamePlugin::authSignIn(QXOrvoGamePlugin::AuthProviderORVO);
    ASSERT_TRUE(RunUntil([&] { return Logic([](devserver::DevPublisherLogic& l) { return l.Answers().size(); }) == 3u; }));
    EXPECT_EQ(Logic([](devserver::DevPublisherLogic& l) { return l.Answers()[2].at("answer"); }), 0);
}

TEST_F(QXOrvoGamePluginTest, FullyInGameTheLoopPassesOnAChangedIdentityAndSendsTheProfileOnceThePlayerDataIsIn) {
    struct Seen {
        int updates = 0;
        bool ready = false;
        std::vector<int> sent;
    };
    // Shared with the hooks, which are still installed during the frame the fixture runs after
    // this body's locals are gone.
    auto seen = std::make_shared<Seen>();
    QXOrvoGamePlugin::Hooks hooks;
    // Counts the call and hands back no routine, so the loop gets nothing to wait for.
    hooks.coUpdateSpriglyInfo = [seen]() -> game::RoutinePtr {
        ++seen->updates;
        return nullptr;
    };
    hooks.isProfileReady = [seen] { return seen->ready; };
    hooks.spriglySendProfile = [seen](int serverId) {
        seen->sent.push_back(serverId);
        // Clearing the flag marks the profile as sent; the test raises it again further down to
        // ask for another send.
        QXOrvoGamePlugin::isNeedSendUserInfo = false;
    };
    QXOrvoGamePlugin::InstallHooks(std::move(hooks));
    ToLoginScreen();
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    QXOrvoGamePlugin::nServerId = 7;
    game::SceneGlobal::LoginState = game::eLoginState::Login_Ok;
    Frames(10);
    EXPECT_EQ(seen->updates, 0) << "not before the game is fully in";
    EXPECT_TRUE(seen->sent.empty());
    // Login_Ok was not enough for either hook. With Map_Ok the identity goes out at once, while
    // the profile still waits for isProfileReady.
    game::SceneGlobal::LoginState = game::eLoginState::Map_Ok;
    Frames(10);
    EXPECT_EQ(seen->updates, 1) << "the sign-in changed the identity once";
    EXPECT_TRUE(seen->sent.empty()) << "the player data is not in yet";
    seen->ready = true;
    Frames(10);
    EXPECT_EQ(seen->sent, std::vector<int>{7});
    // Asks for the profile alone: the server ID is sent again, and the identity count stays at
    // one.
    QXOrvoGamePlugin::isNeedSendUserInfo = true;
    Frames(2);
    EXPECT_EQ(seen->sent, (std::vector<int>{7, 7})) << "each change of the possessions sends it again";
    EXPECT_EQ(seen->updates, 1);
}

TEST_F(QXOrvoGamePluginTest, OnceSignedInTheDiagnosticTextNamesTheLanguageAndTheRegionIsTheDevicesOwn) {
    ToLoginScreen();
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    // Picked by hand, so the language line in the text does not depend on the machine the test
    // runs on.
    varnel::VarnelSDK::getInstance()->setUILanguage(varnel::VarnelSDK::VarnelChineseTraditional);
    const std::string info = QXOrvoGamePlugin::getVarnelInfo();
    EXPECT_NE(info.find("Language:           VarnelChineseTraditional;\n"), std::string::npos) << info;
    EXPECT_NE(info.find("ProviderType:       ORVO;\n"), std::string::npos) << info;
    EXPECT_NE(info.find("UserKey:            orvo-dev1;\n"), std::string::npos) << info;
    EXPECT_EQ(info.find(QXOrvoGamePlugin::getOwnerAccessToken()), std::string::npos) << "the text holds no token";
    // The separator is 47 dashes and a line break, 48 characters, so finding it last at size minus
    // 48 means that nothing follows it.
    EXPECT_EQ(info.rfind(std::string(47, '-') + "\n"), info.size() - 48) << "a separator ends it";

    // The device's preferred locale is the SDK's device details: its country
    // is the region, none included.
    struct Case {
        const char* locale;
        const char* region;
    };
    const char* const before = std::getenv("SDL_PREFERRED_LOCALES");
    // Copied out at once, because the pointer from getenv may no longer be good after setenv
    // changes the variable.
    const std::string kept = before ? before : "";
    for (const Case c : {Case{"de_AT", "AT"}, Case{"fr", ""}}) {
        ::setenv("SDL_PREFERRED_LOCALES", c.locale, 1);
        // The variable changes between the rounds and the answer follows it, so the region is read
        // anew and not remembered from the first call.
        EXPECT_EQ(QXOrvoGamePlugin::getCountryCode(), c.region) << c.locale;
    }
    // A variable that was not set before is removed, since one set to an empty value is not the
    // same as none.
    if (before) ::setenv("SDL_PREFERRED_LOCALES", kept.c_str(), 1);
    else ::unsetenv("SDL_PREFERRED_LOCALES");
}

TEST_F(QXOrvoGamePluginTest, APlatformMessageGoesToTheTrimmedReceiverAndNothingGoesWithoutAnEventType) {
    ToLoginScreen();
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    struct Case {
        int eventType;
        const char* receiver;
        const char* text;
        bool sent;
    };
    // The first three rows each leave out one thing, in turn the event type, the receiver and the
    // text. The last has all three, with blanks around the receiver.
    const Case cases[] = {
        {0, "orvo-dev2", R"({"gift":1})", false},
        {1, "", R"({"gift":1})", false},
        {1, "orvo-dev2", "", false},
        {2, " \torvo-dev2 \n", R"({"gift":1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.eventType) + " [" + c.receiver + "]");
        const int before = Calls("message");
        ASSERT_TRUE(RunTask(QXOrvoGamePlugin::graphSendMessage(c.eventType, c.receiver, c.text)));
        // A refused message does not reach the service at all, and its -1 comes from the plug-in
        // itself.
        EXPECT_EQ(Calls("message") - before, c.sent ? 1 : 0);
        EXPECT_EQ(QXOrvoGamePlugin::nErrorCode, c.sent ? 0 : -1);
        if (!c.sent) continue;
        const nlohmann::json body = Logic([](devserver::DevPublisherLogic& l) { return l.LastBody("message"); });
        EXPECT_EQ(body.at("receivers"), nlohmann::json::array({"orvo-dev2"})) << "one receiver, trimmed";
        EXPECT_EQ(body.at("eventType"), c.eventType);
        EXPECT_EQ(body.at("text"), c.text);
    }
}

TEST_F(QXOrvoGamePluginTest, ABindReturnsToLoginAsPlatformAndACancelledOneStaysInGame) {
    ToLoginScreen();
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(0)));
    for (const int code : {-62081, -62019, -61954}) {
        // A bind signs in at the service like any other sign-in, so a failure set for "signIn"
        // stops it.
        Logic([code](devserver::DevPublisherLogic& l) { return l.failures["signIn"] = code; });
        journal.events.clear();
        ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginBind()));
        EXPECT_EQ(QXOrvoGamePlugin::curOrvoState, State::Game) << code;
        // An empty journal means no box of any sort: the player gave up and needs no telling.
        EXPECT_TRUE(journal.events.empty()) << code;
    }
    Logic([](devserver::DevPublisherLogic& l) { return l.failures.erase("signIn"); });
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginBind()));
    EXPECT_EQ(game::ClientPrefs::LastLoginType(), 3);
    // One entry in the whole test shows that the three binds given up before did not return to
    // login either.
    EXPECT_EQ(reasons->reasons, std::vector<int>{6});
}

TEST_F(QXOrvoGamePluginTest, QueuedProfileFetchesRunInOrderForTheOwnerAndGameFriendsOnly) {
    ToLoginScreen();
    ASSERT_TRUE(RunTask(QXOrvoGamePlugin::coOrvoLoginPlugin(1)));
    // A type local to this test can be passed, so updateUserProfile is a template that reaches the
    // four members by name; renaming one here would not compile.
    struct Player {
        std::string szSocialUID, szSocialName, szSocialPicture, szSocialProviderKey;
    };
    auto make = [](std::string uid) { return std::make_shared<Player>(Player{std::move(uid), "", "", ""}); };
    // The owner and "orvo-dev2", the one game friend, can be looked up. `twin` repeats a key,
    // `plain` lacks the "@orvo" ending and `stranger` is no friend, so their names stay empty.
    const auto owner = make("orvo-dev1@orvo"), firstFriend = make("orvo-dev2@orvo"), twin = make("orvo-dev2@orvo"),
               plain = make("orvo-dev2"), stranger = make("orvo-dev9@orvo");
    QXOrvoGamePlugin::updateUserProfile(std::vector<std::shared_ptr<Player>>{owner, firstFriend, twin, plain, stranger});
    // This call has nobody who may be looked up, so it makes no request; the three calls make two
    // fetches in all. It must not block the call queued behind it.
    QXOrvoGamePlugin::updateUserProfile(std::vector<std::shared_ptr<Player>>{make("x@orvo")});
    const auto second = make("orvo-dev1@orvo");
    QXOrvoGamePlugin::updateUserProfile(std::vector<std::shared_ptr<Player>>{second});
    // Waiting for the last call is enough, because the queue runs in order and the first call has
    // then been answered too.
    ASSERT_TRUE(RunUntil([&] { return !second->szSocialName.empty(); }));
    EXPECT_EQ(Calls("profiles"), 2) << "two answers, two fetches";
    EXPECT_EQ(owner->szSocialName, "Ayla");
    EXPECT_EQ(firstFriend->szSocialName, "Bo");
    EXPECT_EQ(firstFriend->szSocialPicture, "https://pictures.example.com/orvo-dev2/small");
    EXPECT_EQ(firstFriend->szSocialProviderKey, "pk-dev2");
    EXPECT_EQ(twin->szSocialName, "") << "the first player with a key wins";
    EXPECT_EQ(plain->szSocialName, "");
    EXPECT_EQ(stranger->szSocialName, "");
}

TEST(OrvoFriendDataTest, AMatchNeedsEveryNonEmptyWord) {
    QXOrvoGamePlugin::OrvoFriendData data;
    data.friendDisplayName = "xaby";
    // A word may stand anywhere in the name: "ab" is inside "xaby". Empty words are passed over, a
    // word that is not found, like "cd", rules the friend out, and a list without words lets the
    // friend through.
    EXPECT_TRUE(data.isMatch({"ab", ""}));
    EXPECT_FALSE(data.isMatch({"ab", "cd"}));
    EXPECT_TRUE(data.isMatch({}));
}

} // namespace
