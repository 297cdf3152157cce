// The login scene between the account plug-in and the global scene: its
// start-up order, the four answers of the binder for every kind of sign-in,
// the saved login settings and the reasons of a return to login.

#include "SceneTestWorld.h"

#include "core/ClientPrefs.h"
#include "core/ClientPrefsServices.h"
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/PanelUiDefine.h"
#include "devserver/DevAccountBinder.h"
#include "core/SimpleMd5.h"
#include "engine/core/Time.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/web/WebRequest.h"
#include "engine/system/PreferencesStore.h"
#include "net/FlashFrame.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneLogin.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <string>
#include <vector>

namespace {

using game::QXPlugin;
using game::SceneGlobal;
using json = nlohmann::json;
using scenes_testing::Journal;

// Looks the expected text up in the same design strings the scene uses, so the tests compare
// string numbers and arguments, not wording. It needs the design data that SetUpTestSuite loads.
// LoginError(1, "binder says", "-4", "101") fills the three arguments of string 1.
std::string LoginError(int number, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
    return game::GameData::GetUIString(game::PanelUiDefine::LOGIN_ERROR, number, a, b, c);
}

// The panel side: records loads and shows, and does them at once.
class RecordingPanels final : public game::IScenePanels {
public:
    explicit RecordingPanels(Journal& journal) : journal_(journal) {}
    game::RoutinePtr PreloadPanel(const std::string& name) override { return Note("preload " + name); }
    game::RoutinePtr LoadPanel(const std::string& name, engine::GameObject*) override { return Note("load " + name); }
    game::RoutinePtr ShowPanel(const std::string& name, engine::GameObject*, std::any) override {
        return Note("show " + name);
    }

private:
    // Journals the event and returns a null routine, so the caller gets nothing to wait on. The
    // entries read like "load Panel_login", and tests look for exactly that text and compare its
    // position with other entries.
    game::RoutinePtr Note(std::string event) {
        journal_.Add(std::move(event));
        return nullptr;
    }
    // Held by reference: this object lives in a shared_ptr given to SceneServices, while the
    // journal belongs to the test world and has to outlast every call made through the panels.
    Journal& journal_;
};

// The application switches as far as the login scene uses them: the
// return to login with its reason.
class ReasonGame final : public game::IGameServices {
public:
    // Only records the reason and switches nothing. The login scene therefore stays current after
    // a failure, and one test can run several sign-ins and read all their reasons in order.
    void SwitchLogin(std::optional<game::LoginReason> reason) override { reasons.push_back(reason); }
    void StartCrashReporting() override {}
    void ShowNoticeBoard(const std::string&) override {}
    void PlayBgm(const std::string&) override {}
    void StartTestBattle() override {}
    std::vector<std::optional<game::LoginReason>> reasons;
};

// A binder that answers the next sign-in with the reply a test gives it.
class ScriptedBinder final : public game::IAccountBinder {
public:
    // Answers from inside the call, so `reply`, `error` and `message` have to be set before the
    // plug-in is asked to sign in. Handlers still hear the answer later, when the plug-in runs its
    // next frame.
    void TokenLogin(QXPlugin& plugin, int tokenType, const std::string&, const Args& args) override {
        calls.push_back(tokenType);
        lastArgs = args;
        if (error) plugin.AnswerError(message, reply);
        else plugin.AnswerSuccess(message, reply);
    }
    bool error = false;
    // Appears word for word in the expected texts of the error cases, both as an argument of
    // LOGIN_ERROR 1 and at the start of the composed texts.
    std::string message = "binder says";
    // An empty optional means that no reply came at all, which the scene treats differently from a
    // reply whose JSON is incomplete.
    std::optional<json> reply;
    std::vector<int> calls;
    Args lastArgs;
};

// Stands in for the login panel, which the scene asks to show an account when a guest reply
// carries a password. The counter lets a test tell one showing from a second one that should not
// have happened.
class RecordingLoginPanel final : public game::ILoginPanel {
public:
    void RequireShowGIDAccount(const std::string& account, const std::string& password) override {
        ++shown;
        shownAccount = account;
        shownPassword = password;
    }
    int shown = 0;
    std::string shownAccount;
    std::string shownPassword;
};

// Puts a recording double behind every exit of the login scene: panels, game switches, binder,
// store page, quit and registration. A test enters the scene, feeds it an answer through SignIn,
// then reads the journal, the recorded reasons, SceneGlobal and ClientPrefs.
class SceneLoginTest : public scenes_testing::SceneTestWorld {
protected:
    // The resources are installed before the two loads that read design data. GoogleTest runs this
    // once for each suite, and the derived fixtures inherit it, so each of those suites loads its
    // own data.
    static void SetUpTestSuite() {
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { game::DesignAssetSource::SetCurrent(nullptr); }

    SceneLoginTest() {
        // Passwords and auth codes go to the protected store.
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        // Attach is given raw pointers to two members of this fixture. The destructor detaches
        // them in its body, which runs before the members are destroyed.
        game::ClientPrefs::Attach(prefs.get(), &vault);
        game::SceneServices::InstallPanels(std::make_shared<RecordingPanels>(journal));
        game::SceneServices::InstallGame(reasonGame);
        QXPlugin::InstallBinder(binder);
        // The plug-in's static state outlives a test, so it is reset here and again in the
        // destructor. Tests in this suite change such statics, for instance the binder address and
        // CustomBindKey.
        QXPlugin::ResetStatics();
        game::QXOrvoGamePlugin::ResetStatics();
        // No publisher here: no notice check is pending.
        game::QXOrvoGamePlugin::isNeedCheckUpdate = false;
        game::ILoginPanel::Register(&loginPanel);
        // The "login server" entry is the mark of a completed sign-in: no connection is made, and
        // tests check or count this entry to learn whether the scene went on to the game server.
        game::SceneLogin::SetLoginServerAction([this] { journal.Add("login server"); });
        game::SceneLogin::SetOpenStoreAction([this](const std::string& url) { journal.Add("open " + url); });
        game::SceneLogin::SetQuitAction([this] { journal.Add("quit"); });
        game::SceneLogin::SetRegistrationAction([this](const std::string& gid) { journal.Add("registration " + gid); });
        engine.Scenes().RegisterScene("login", [](engine::Scene&) {
            engine::GameObject* object = engine::GameObject::Create("Scene");
            object->AddComponent<game::SceneLogin>();
            // SceneBase is looked up on the object that just received SceneLogin, so the component
            // has to be added first. The camera is created as a child of the scene object.
            object->GetComponent<game::SceneBase>()->SetUICamera(
                engine::GameObject::Create("Camera", &object->GetTransform()));
        });
        // A plain destination for the test that leaves the login scene.
        RegisterScene<scenes_testing::JournalScene>("temp");
        SceneGlobal::ClearLoginInfo();
        // NONE and Title are known starting values. A test that later reads another type or state
        // knows the scene set it, and one that still reads NONE knows the sign-in changed nothing.
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::SetLoginState(game::eLoginState::Title);
    }
    // The installed actions capture `this` and the login panel is registered by address, so all of
    // them are withdrawn before the fixture disappears. The members still exist during this body,
    // which lets the login info be cleared and the settings detached in good order.
    ~SceneLoginTest() override {
        game::ILoginPanel::Unregister(&loginPanel);
        game::SceneLogin::SetLoginServerAction(nullptr);
        game::SceneLogin::SetOpenStoreAction(nullptr);
        game::SceneLogin::SetQuitAction(nullptr);
        game::SceneLogin::SetRegistrationAction(nullptr);
        QXPlugin::InstallBinder(nullptr);
        QXPlugin::ResetStatics();
        game::QXOrvoGamePlugin::ResetStatics();
        SceneGlobal::ClearLoginInfo();
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        game::ClientPrefs::Attach(nullptr, nullptr);
    }

    // The login scene, started and shown.
    game::SceneLogin* EnterLogin() {
        game::SceneController::Instance()->SwitchScene("login");
        RunUntilSwitched();
        // The extra frames let the scene start, load its panel and show it; the tests check the
        // result right after this call.
        Run(10);
        // Gives null when some other scene is current, which is why the tests assert on the result
        // before going on.
        return dynamic_cast<game::SceneLogin*>(Current());
    }
    // One sign-in of `tokenType` answered with `reply`; the answer arrives
    // at the plug-in's next frame.
    void SignIn(int tokenType, std::optional<json> reply, bool error = false) {
        // Set before the plug-in is called, because ScriptedBinder reads both values during that
        // call.
        binder->reply = std::move(reply);
        binder->error = error;
        QXPlugin* plugin = QXPlugin::Instance();
        // Goes through the public sign-in method of each kind, not straight to the binder, so that
        // the plug-in records the current token type by which the scene later reads the reply.
        switch (tokenType) {
        case QXPlugin::TOKEN_TYPE_GUEST: plugin->LoginGuest(); break;
        case QXPlugin::TOKEN_TYPE_FB: plugin->LoginFB("fb-token"); break;
        case QXPlugin::TOKEN_TYPE_INPUT: plugin->LoginInput({{"szWebLoginUID", "typed"}}); break;
        case QXPlugin::TOKEN_TYPE_GID: plugin->LoginGID("gid"); break;
        case QXPlugin::TOKEN_TYPE_ORVO_GAME: plugin->LoginOrvoGame("orvo-token"); break;
        // FAIL returns from the function at once, so a token type without a branch reports an
        // error and runs no frames.
        default: FAIL() << "no such sign-in in this test";
        }
        Run(2);
    }
    // The texts of the returns to login so far.
    std::vector<std::string> Reasons() const {
        std::vector<std::string> texts;
        for (const auto& reason : reasonGame->reasons) {
            // A return without a reason is reported as a failure and then skipped, so the optional
            // is not dereferenced when empty. Tests compare the whole list, so an unexpected
            // second return to login fails them too.
            EXPECT_TRUE(reason.has_value());
            if (!reason) continue;
            EXPECT_EQ(reason->type, game::LoginReasonType::AccbinderError);
            texts.push_back(reason->msg);
        }
        return texts;
    }

    // Declared before `prefs`: members are destroyed in reverse order, so the settings database is
    // closed before its directory goes away.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    // Created by the member initializers, so this and the binder already exist when the
    // constructor body installs them. The fixture keeps its own reference to read what was
    // recorded.
    std::shared_ptr<ReasonGame> reasonGame = std::make_shared<ReasonGame>();
    std::shared_ptr<ScriptedBinder> binder = std::make_shared<ScriptedBinder>();
    RecordingLoginPanel loginPanel;
};

TEST_F(SceneLoginTest, StartsThePluginLoadsThePanelThenShowsItAndMarksTitleOk) {
    ASSERT_NE(EnterLogin(), nullptr);
    QXPlugin* plugin = QXPlugin::Instance();
    EXPECT_TRUE(plugin->isReady);
    EXPECT_TRUE(plugin->isInit);
    EXPECT_FALSE(QXPlugin::TestMode);
    EXPECT_FALSE(QXPlugin::DebugMsg);
    // Four handlers of the scene beside the plug-in's own first ones.
    EXPECT_EQ(plugin->OnSuccess.Count(), 2u);
    EXPECT_EQ(plugin->OnError.Count(), 2u);
    EXPECT_EQ(plugin->OnMaintenance.Count(), 2u);
    EXPECT_EQ(plugin->OnNeedUpdate.Count(), 2u);
    ASSERT_TRUE(journal.Has("load Panel_login"));
    ASSERT_TRUE(journal.Has("show Panel_login"));
    // Both entries were asserted to exist first, so this comparison of positions has two real
    // entries to work on.
    EXPECT_LT(journal.IndexOf("load Panel_login"), journal.IndexOf("show Panel_login"));
    EXPECT_EQ(SceneGlobal::LoginState, game::eLoginState::Title_Ok);
}

// The development server's binder over HTTP: every sign-in kind it serves.
class SceneLoginBinderTest : public SceneLoginTest {
protected:
    // dev1 serves the typed, game ID and platform sign-ins, guest1 the guest sign-in. The space
    // and the ampersand in the first password are there for the escaping check: a form encoder has
    // to change both.
    static constexpr const char* Accounts = R"({"accounts": [
        {"account": "dev1", "playerID": 10001, "playerGID": "7700000000010001", "password": "ayla pw&1",
         "platformToken": "orvo-token-dev1"},
        {"account": "guest1", "playerID": 10003, "playerGID": "7700000000010003", "guest": true, "password": "g3st"}]})";

    SceneLoginBinderTest() {
        // Takes out the scripted binder that the base constructor installed, so sign-ins travel
        // over HTTP to the development server.
        QXPlugin::InstallBinder(nullptr);
        std::string error;
        // EXPECT is used because the fatal ASSERT macros contain a return statement and cannot be
        // used in a constructor.
        EXPECT_TRUE(server.LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        // The address handed out when a sign-in names no game server of its own. Tests tell the
        // two apart by port: 4321 comes from here, 4555 from the arguments of a typed login.
        server.SetGameServer("127.0.0.1", 4321);
    }
    game::SceneLogin* EnterLoginAtBinder() {
        game::SceneLogin* scene = EnterLogin();
        // The server was started by the constructor, so its address is known here. Tests that need
        // a plug-in without an endpoint call EnterLogin instead.
        QXPlugin::SetAccbinderURL(server.Url());
        return scene;
    }
    // Frames (the binder answers from its own thread) until `done`.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before the first frame and once more after the last one, so a
        // condition already met costs no frame and one met by the final frame still counts. The
        // sleep gives the server's thread real time to answer between frames.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Answered() {
        // Relies on the login call having counted its request before it returns. Otherwise the
        // first check would find zero and report an answer before anything was sent.
        return RunUntil([] { return QXPlugin::Instance()->RunningRequests() == 0; });
    }
    std::size_t LoginsToServer() const {
        // Counts exact entries, so a test can tell a second login from the first one still
        // standing in the journal.
        return static_cast<std::size_t>(std::count(journal.events.begin(), journal.events.end(), "login server"));
    }
    // Whether any line of the log holds the text.
    static bool Logged(const testing_support::LogCapture& log, const std::string& text) {
        // Searches all three kinds of line, because it serves two purposes: finding the detail of
        // a failure, and showing that a code, token or password was written to none of them.
        for (engine::LogType type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
            for (const std::string& line : log.Lines(type))
                if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Requests are looked up by number. Number 8 is the sign-in, answered with replyID 9, and 210
    // is the account bind, answered with 211.
    devserver::DevAccountBinder server;
};

TEST_F(SceneLoginBinderTest, ATypedAccountLogsInWithAFreshAuthCodeThatIsNeverLogged) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    testing_support::LogCapture log;
    // The arguments name a server that differs from the binder's own in both address and port, so
    // the checks below can tell which of the two won. The port travels as text and is stored as
    // the number 4555.
    QXPlugin::Instance()->LoginInput(
        {{"szLocLanguage", "zh_TW"}, {"szWebLoginUID", "dev1"}, {"szSvrIP", "127.0.0.2"}, {"nSvrPort", "4555"}});
    ASSERT_TRUE(Answered());
    ASSERT_EQ(LoginsToServer(), 1u);
    EXPECT_EQ(server.LastMethod(8), "POST");
    EXPECT_EQ(SceneGlobal::LoginState, game::eLoginState::Account_Ok);
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::INPUT_LOGIN);
    EXPECT_EQ(SceneGlobal::UserAccount, "dev1");
    EXPECT_EQ(SceneGlobal::ConnectAddress, "127.0.0.2") << "the typed login names its game server";
    EXPECT_EQ(SceneGlobal::ConnectPort, 4555);
    // Copied because the second sign-in overwrites UserAuthCode, and the two codes are compared
    // afterwards.
    const std::string code = SceneGlobal::UserAuthCode;
    ASSERT_EQ(code.size(), 32u);
    EXPECT_EQ(game::ClientPrefs::LoginAuthCode(), code);
    EXPECT_EQ(game::ClientPrefs::PlayerGID(), "7700000000010001");
    EXPECT_FALSE(Logged(log, code));

    // The same account without a server in its arguments: the port has to fall back to 4321 and
    // not keep the 4555 of the sign-in before.
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "dev1"}});
    ASSERT_TRUE(Answered());
    EXPECT_NE(SceneGlobal::UserAuthCode, code) << "every sign-in gets its own code";
    EXPECT_EQ(SceneGlobal::ConnectPort, 4321) << "without one, the binder's game server";
    EXPECT_TRUE(Reasons().empty());
}

TEST_F(SceneLoginBinderTest, ANewGuestGetsADeviceTokenAndAPasswordThenSignsInWithTheToken) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    testing_support::LogCapture log;
    EXPECT_EQ(QXPlugin::GetGuestDeviceToken(), "");
    // The first reply carries a password, so the scene shows the account on the panel and stops
    // there. Only the second sign-in, whose reply has none, goes on to the game server.
    QXPlugin::Instance()->LoginGuest({{"szLocLanguage", "English"}});
    ASSERT_TRUE(Answered());
    EXPECT_EQ(loginPanel.shown, 1);
    // The panel gets the long game ID, while UserAccount later holds the short player number,
    // 10003.
    EXPECT_EQ(loginPanel.shownAccount, "7700000000010003");
    EXPECT_EQ(loginPanel.shownPassword, "g3st");
    EXPECT_EQ(LoginsToServer(), 0u);
    const std::string token = QXPlugin::GetGuestDeviceToken();
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(vault.Load(game::ClientPrefs::GuestDeviceTokenKey), token) << "in the protected store";
    EXPECT_FALSE(prefs->HasKey(game::ClientPrefs::GuestDeviceTokenKey)) << "never in the clear";
    EXPECT_EQ(json::parse(server.LastParameter(8))["0"], "") << "a fresh device sends no token";

    // Same call as before, but the stored device token now travels as parameter "0", which is how
    // the binder recognises guest1 and does not treat it as new.
    QXPlugin::Instance()->LoginGuest({{"szLocLanguage", "English"}});
    ASSERT_TRUE(Answered());
    EXPECT_EQ(json::parse(server.LastParameter(8))["0"], token);
    EXPECT_EQ(LoginsToServer(), 1u) << "a known device logs in";
    EXPECT_EQ(SceneGlobal::UserAccount, "10003");
    // Still the one showing from the first sign-in, so the second reply did not open the panel
    // again.
    EXPECT_EQ(loginPanel.shown, 1);
    EXPECT_EQ(QXPlugin::GetGuestDeviceToken(), token) << "a reply without a token keeps it";
    EXPECT_FALSE(Logged(log, token));
    EXPECT_FALSE(Logged(log, "g3st"));

    QXPlugin::Instance()->ClearData();
    EXPECT_EQ(QXPlugin::GetGuestDeviceToken(), "");
}

TEST_F(SceneLoginBinderTest, AGameIdSignsInWithItsPasswordAndCheckKey) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    const std::string gid = "7700000000010001";
    const std::string password = "ayla pw&1";
    // The check key is the MD5 of the game ID directly followed by the password, with nothing
    // between them. Both are taken unescaped, although the password itself is escaped for the
    // request.
    QXPlugin::Instance()->LoginGID(
        gid, {{"szPassword", password}, {"checkKey", game::SimpleMd5::Convert(gid + password)}});
    ASSERT_TRUE(Answered());
    ASSERT_EQ(LoginsToServer(), 1u);
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::GID_LOGIN);
    EXPECT_EQ(SceneGlobal::UserAccount, gid);
    // The scene keeps the plain password; the escaped form exists only in the request. There the
    // space becomes a plus sign and the ampersand becomes %26.
    EXPECT_EQ(SceneGlobal::UserPassword, password);
    // The arguments travel form-URL-encoded inside the JSON of the form.
    EXPECT_EQ(json::parse(server.LastParameter(8))["szPassword"], "ayla+pw%261");

    // The key is computed from the wrong password and so matches it. The refusal therefore comes
    // from the password and not from a mismatched key.
    QXPlugin::Instance()->LoginGID(gid, {{"szPassword", "wrong"}, {"checkKey", game::SimpleMd5::Convert(gid + "wrong")}});
    ASSERT_TRUE(Answered());
    // Unchanged from the first sign-in, so the refused one did not reach the game server.
    EXPECT_EQ(LoginsToServer(), 1u);
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(6)});
}

TEST_F(SceneLoginBinderTest, APlatformTokenSignsItsAccountIn) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    // The binder finds the account by its platform token alone, and the scene then signs in under
    // the account name dev1, not under the game ID.
    QXPlugin::Instance()->LoginOrvoGame("orvo-token-dev1", {{"szUserKey", "u1"}});
    ASSERT_TRUE(Answered());
    ASSERT_EQ(LoginsToServer(), 1u);
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::ORVO_LOGIN);
    EXPECT_EQ(SceneGlobal::UserAccount, "dev1");

    QXPlugin::Instance()->LoginOrvoGame("someone-else");
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(5)});
}

TEST_F(SceneLoginBinderTest, ACustomAccountBindIsAGetWithFullUnsignedNumbersAndItsArgumentsUnescaped) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    std::vector<std::string> answers;
    QXPlugin* plugin = QXPlugin::Instance();
    // Added after the scene's own handlers. Successes and errors go into one list, errors with a
    // prefix, so the order and the number of answers can both be checked.
    plugin->OnSuccess.Add([&answers](const std::string& msg, const json* reply) {
        answers.push_back(msg + " " + (reply ? reply->dump() : std::string("-")));
    });
    plugin->OnError.Add([&answers](const std::string& msg, const json*) { answers.push_back("error " + msg); });
    // The largest values of both unsigned types, since a signed conversion would turn them into
    // -1. The name holds characters with a meaning in a query string: & would split it, # would
    // end it and + would read as a space.
    plugin->BindGameIDToCustomAccount(std::numeric_limits<std::uint32_t>::max(), "my name&#1+2", "10001",
                                      std::numeric_limits<std::uint64_t>::max());
    // Checked before any frame runs: the type is set by the call itself, not by the answer.
    EXPECT_EQ(QXPlugin::CurrentTokenType(), QXPlugin::TOKEN_TYPE_INPUT);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(server.LastMethod(210), "GET");
    const json p = json::parse(server.LastParameter(210));
    EXPECT_EQ(p["0"], "10001");
    EXPECT_EQ(p["1"], "qz8mode");
    EXPECT_EQ(p["2"], 3);
    EXPECT_EQ(p["3"], "vyrorvo");
    EXPECT_EQ(p["szSocialWebUID"], "my name&#1+2") << "unescaped in the JSON, whole through the query";
    EXPECT_EQ(p["social_type"], "0");
    EXPECT_EQ(p["game_account_id"], "4294967295");
    EXPECT_EQ(p["bind_token"], "18446744073709551615");
    ASSERT_EQ(answers.size(), 1u);
    // The dump lists its keys alphabetically, as nlohmann::json stores objects sorted, so "ack"
    // comes before "replyID" whatever order the server wrote.
    EXPECT_EQ(answers[0], R"(ok {"ack":"ok","replyID":211})");
    // The bound name now signs the game account in.
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "my name&#1+2"}});
    ASSERT_TRUE(Answered());
    EXPECT_EQ(LoginsToServer(), 1u);
    EXPECT_EQ(SceneGlobal::UserAccount, "my name&#1+2");

    QXPlugin::CustomBindKey = "other12";
    plugin->BindGameIDToCustomAccount(10001, "second", "10001", 5);
    ASSERT_TRUE(Answered());
    // The three are the first bind, the sign-in under the bound name and this refused bind, which
    // is why the refusal is looked for at index 2.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], "error fail") << "a wrong key is refused";
}

TEST_F(SceneLoginBinderTest, ASocialBindSendsItsTokenAndTheUnsignedBindToken) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    // The token is the largest 64-bit unsigned value, so its text would show any signed step on
    // the way to the request.
    QXPlugin::Instance()->Bind_Facebook(7, "10001", 18446744073709551615u, "fb-token");
    EXPECT_EQ(QXPlugin::CurrentTokenType(), QXPlugin::TOKEN_TYPE_FB);
    ASSERT_TRUE(Answered());
    const json p = json::parse(server.LastParameter(210));
    EXPECT_EQ(p["1"], "fb-token");
    EXPECT_EQ(p["2"], 1);
    EXPECT_EQ(p["bind_token"], "18446744073709551615") << "the server's token is unsigned";
    // A Facebook bind carries social type 1, where the custom account bind above carries 0.
    EXPECT_EQ(p["social_type"], "1");
    EXPECT_EQ(QXPlugin::CurrentTokenType(), -1) << "the development binder serves no social bind";
}

TEST_F(SceneLoginTest, TheTimeStampIsTheUnixTimeOfTheAdjustedClock) {
    const auto unix = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // One clock reading before and one after the stamp enclose it, so the test holds even if a
    // second passes in between.
    const auto before = unix();
    const std::int64_t plain = QXPlugin::GetNowTimeStamp();
    EXPECT_GE(plain, before);
    EXPECT_LE(plain, unix());
    QXPlugin::Instance()->SetSystemAdjTime(3600.0);
    const std::int64_t ahead = QXPlugin::GetNowTimeStamp();
    // The adjustment is given in seconds, so both bounds move by 3600. The lower one still uses
    // the first reading, which is earlier than the new stamp.
    EXPECT_GE(ahead, before + 3600);
    EXPECT_LE(ahead, unix() + 3600);
}

// What the binder answers, or fails to: the box of the return to login, and
// the detail that only the log keeps.
struct BinderFailureCase {
    // Used as the test's name, so it may hold only letters and digits. The test body also compares
    // it with "OkWithoutAuthCode"; renaming that case means changing the comparison as well.
    const char* name;
    const char* body;  // null: the binder's own answer
    int status;
    const char* account;
    int reasonString;    // the LOGIN_ERROR string of the box
    const char* logged;  // null: nothing in particular
};

class SceneLoginBinderFailureTest : public SceneLoginBinderTest,
                                    public ::testing::WithParamInterface<BinderFailureCase> {};

TEST_P(SceneLoginBinderFailureTest, ReturnsToLoginWithItsBoxAndLogsNothingIn) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    const BinderFailureCase& c = GetParam();
    testing_support::LogCapture log;
    // An empty body is not null, so the "EmptyBody" case is scripted, while "UnknownAccount"
    // leaves the development binder to answer for itself.
    if (c.body) server.ScriptNextReply(c.body, c.status);
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", c.account}});
    ASSERT_TRUE(Answered());
    EXPECT_EQ(LoginsToServer(), 0u);
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(c.reasonString)});
    if (c.logged) {
        EXPECT_TRUE(Logged(log, c.logged)) << c.logged;
    }
    // An incomplete success still holds the token type until the next sign-in.
    const bool success = std::string(c.name) == "OkWithoutAuthCode";
    EXPECT_EQ(QXPlugin::CurrentTokenType(), success ? QXPlugin::TOKEN_TYPE_INPUT : -1);
}

// Box 27 covers replies the client cannot use: no data, no JSON object, a wrong replyID or an HTTP
// error. Box 3 covers a usable reply without a valid account or auth code. In "ServerError" the
// body names the right reply, so the status alone causes the failure; in "ReplyIdAsText" the digit
// is right but its type is not.
INSTANTIATE_TEST_SUITE_P(
    Replies, SceneLoginBinderFailureTest,
    ::testing::Values(BinderFailureCase{"UnknownAccount", nullptr, 200, "nobody", 3, nullptr},
                      BinderFailureCase{"EmptyBody", "", 200, "dev1", 27, "empty data"},
                      BinderFailureCase{"NotJson", "<html>busy</html>", 200, "dev1", 27, "not json format"},
                      BinderFailureCase{"JsonArray", "[9]", 200, "dev1", 27, "not json format"},
                      BinderFailureCase{"OtherReplyId", R"({"replyID":211,"ack":"ok"})", 200, "dev1", 27, "replyID error"},
                      BinderFailureCase{"ReplyIdAsText", R"({"replyID":"9","ack":"ok"})", 200, "dev1", 27, "replyID error"},
                      BinderFailureCase{"ServerError", R"({"replyID":9,"ack":"ok"})", 500, "dev1", 27,
                                        "Login failed : HTTP status 500"},
                      BinderFailureCase{"OkWithoutAuthCode", R"({"replyID":9,"ack":"ok","szWebLoginUID":"dev1"})", 200,
                                        "dev1", 3, nullptr}),
    [](const ::testing::TestParamInfo<BinderFailureCase>& info) { return std::string(info.param.name); });

// Three sign-ins fail in turn: one without an endpoint, one with an oversized reply and one with
// nobody listening. Each has to give the same box, while the log tells the causes apart.
TEST_F(SceneLoginBinderTest, FailuresOfTheRequestItselfReturnToLoginWithABoxAndLogTheirText) {
    ASSERT_NE(EnterLogin(), nullptr);
    testing_support::LogCapture log;
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "dev1"}});  // no endpoint yet
    Run(2);
    QXPlugin::SetAccbinderURL(server.Url());
    // One byte above the limit, the smallest reply that has to be refused for its size.
    server.ScriptNextReply(std::string(game::HttpUrlAPI::MaxReplyBytes + 1, ' '));
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "dev1"}});
    ASSERT_TRUE(Answered());
    // The port is read while the server still runs. Once it has stopped, the same address points
    // at a port where nothing listens.
    const int port = server.Port();
    server.Stop();
    QXPlugin::SetAccbinderURL("http://127.0.0.1:" + std::to_string(port) + "/accbinder");
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "dev1"}});
    ASSERT_TRUE(Answered());
    // Three equal entries, one for each sign-in: a failure that was swallowed or reported twice
    // would change the length.
    EXPECT_EQ(Reasons(), std::vector<std::string>(3, LoginError(27)));
    EXPECT_TRUE(Logged(log, "invalid url"));
    EXPECT_TRUE(Logged(log, "Login failed : the reply is larger than"));
    EXPECT_EQ(LoginsToServer(), 0u);
}

TEST_F(SceneLoginBinderTest, AReplyNestedAHundredThousandDeepEndsTheSignInWithABox) {
    ASSERT_NE(EnterLoginAtBinder(), nullptr);
    testing_support::LogCapture log;
    // 600 KB, under the reply limit: copying or printing it would recurse
    // once per level.
    const std::size_t depth = 100000;
    // Carries an acknowledgement, an account and an auth code, and hides the nesting in a field of
    // its own. The reply is refused for its depth before those fields can sign anyone in.
    std::string body = R"({"replyID":9,"ack":"ok","szWebLoginUID":"dev1","authcode":"A","x":)";
    body += std::string(depth, '[') + std::string(depth, ']') + "}";
    // Keeps the size rule out of the test: a body above the limit would be refused for its length
    // and the depth would not be examined.
    ASSERT_LT(body.size(), game::HttpUrlAPI::MaxReplyBytes);
    server.ScriptNextReply(body, 200);
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "dev1"}});
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(27)});
    EXPECT_TRUE(Logged(log, "nested deeper than 64 levels"));
    EXPECT_EQ(LoginsToServer(), 0u);
}

TEST_F(SceneLoginBinderTest, ABinderThatNeverAnswersEndsTheSignInAtTheDeadlineWithABox) {
    // A socket that takes the connection and the request and never answers:
    // the sign-in ends at the transfer's deadline, before the 30 s stall rule.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialization leaves the port at 0, which asks the system for a free one; getsockname
    // below reads back which port it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing calls accept. The system completes connections into the listen queue by itself, so
    // the client can connect and send its request, then waits for bytes that do not come.
    ASSERT_EQ(::listen(silent, 1), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const double deadline = engine::WebRequest::DefaultDeadline();
    // The default deadline is shared by the whole process. The old value is kept above and put
    // back as soon as the wait is over, so later tests do not run with 10 seconds.
    engine::WebRequest::SetDefaultDeadline(10.0);
    ASSERT_NE(EnterLogin(), nullptr);
    QXPlugin::SetAccbinderURL("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/accbinder");
    testing_support::LogCapture log;
    const double start = engine::Time::RealtimeSinceStartup();
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "dev1"}});
    // Waits for the return to login, not for an idle request counter, and allows 1200 frames where
    // the usual limit is 600, since the deadline has to pass first.
    const bool ended = RunUntil([this] { return !Reasons().empty(); }, 40 * 30);
    const double took = engine::Time::RealtimeSinceStartup() - start;
    engine::WebRequest::SetDefaultDeadline(deadline);
    ::close(silent);
    // Comes after the deadline is restored and the socket closed, because a failing ASSERT leaves
    // the test at once and would skip both.
    ASSERT_TRUE(ended);
    // The lower bound shows that the sign-in waited for the deadline and did not fail early; the
    // upper one that it ended within a second after it.
    EXPECT_GE(took, 10.0);
    EXPECT_LT(took, 11.0);
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(27)});
    EXPECT_TRUE(Logged(log, "not done within its 10 s"));
    EXPECT_EQ(LoginsToServer(), 0u);
}

TEST_F(SceneLoginTest, AGuestWithAPasswordIsShownOnThePanelAndDoesNotLogIn) {
    ASSERT_NE(EnterLogin(), nullptr);
    // Complete enough to log in: account, auth code, address and port are all there. The password
    // alone makes the scene show the account and wait.
    SignIn(QXPlugin::TOKEN_TYPE_GUEST, json{{"replyID", 9}, {"llAccount", 5123}, {"authcode", "A"}, {"data", "10.0.0.1"},
                                            {"data2", 7000}, {"szGID", "g-5123"}, {"szLoginPwd", "pw1"}});
    EXPECT_EQ(loginPanel.shown, 1);
    EXPECT_EQ(loginPanel.shownAccount, "g-5123");
    EXPECT_EQ(loginPanel.shownPassword, "pw1");
    EXPECT_FALSE(journal.Has("login server"));
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::GUEST_LOGIN);
    // The session uses the number llAccount as text, while the saved guest account is the game ID,
    // g-5123.
    EXPECT_EQ(SceneGlobal::UserAccount, "5123");
    EXPECT_EQ(game::ClientPrefs::LoginllAccount(), 5123);
    EXPECT_EQ(game::ClientPrefs::LoginGuestAcc(), "g-5123");
    EXPECT_EQ(game::ClientPrefs::LoginGuessPwd(), "pw1");
    // A guest leaves the setting of the typed account empty.
    EXPECT_EQ(game::ClientPrefs::LoginAccount(), "");
    EXPECT_TRUE(Reasons().empty());

    // The same guest without szLoginPwd, so the missing password is what lets this reply go on to
    // the game server.
    SignIn(QXPlugin::TOKEN_TYPE_GUEST, json{{"replyID", 9}, {"llAccount", 5123}, {"authcode", "B"}, {"data", "10.0.0.1"},
                                            {"data2", 7000}, {"szGID", "g-5123"}});
    EXPECT_TRUE(journal.Has("login server")) << "without a password the guest logs in";
    EXPECT_EQ(loginPanel.shown, 1);
}

// Replies that lack what their kind of sign-in needs: LOGIN_ERROR 3, no login.
struct IncompleteCase {
    const char* name;
    int tokenType;
    const char* reply;
};

class SceneLoginIncompleteTest : public SceneLoginTest, public ::testing::WithParamInterface<IncompleteCase> {};

TEST_P(SceneLoginIncompleteTest, ReturnsToLoginWithLoginError3) {
    ASSERT_NE(EnterLogin(), nullptr);
    SignIn(GetParam().tokenType, json::parse(GetParam().reply));
    EXPECT_FALSE(journal.Has("login server"));
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(3)});
    // The state moves on as soon as a successful sign-in reply arrives, before its fields are
    // judged, so it reads Account_Ok even though the sign-in then fails.
    EXPECT_EQ(SceneGlobal::LoginState, game::eLoginState::Account_Ok);
}

// Address and port are valid in all of these, so the cause is the account data and not the game
// server. An account of 0 counts as missing, and so does "12" written as text, since a number is
// required. A game ID sign-in needs both its ID and its password.
INSTANTIATE_TEST_SUITE_P(
    Replies, SceneLoginIncompleteTest,
    ::testing::Values(
        IncompleteCase{"GuestAccount0", QXPlugin::TOKEN_TYPE_GUEST,
                       R"({"replyID":9,"llAccount":0,"authcode":"A","data":"h","data2":1,"szGID":"g"})"},
        IncompleteCase{"GuestAccountAsText", QXPlugin::TOKEN_TYPE_GUEST,
                       R"({"replyID":9,"llAccount":"12","authcode":"A","data":"h","data2":1,"szGID":"g"})"},
        IncompleteCase{"GidWithoutPassword", QXPlugin::TOKEN_TYPE_GID,
                       R"({"replyID":9,"llAccount":7,"authcode":"A","data":"h","data2":1,"szGID":"g"})"},
        IncompleteCase{"GidWithoutGameId", QXPlugin::TOKEN_TYPE_GID,
                       R"({"replyID":9,"llAccount":7,"authcode":"A","data":"h","data2":1,"szLoginPwd":"p"})"},
        IncompleteCase{"TypedWithoutAuthCode", QXPlugin::TOKEN_TYPE_INPUT,
                       R"({"replyID":9,"szWebLoginUID":"a","data":"h","data2":1})"},
        IncompleteCase{"PlatformWithoutAccount", QXPlugin::TOKEN_TYPE_ORVO_GAME,
                       R"({"replyID":9,"authcode":"A","data":"h","data2":1,"szGID":"g"})"}),
    [](const ::testing::TestParamInfo<IncompleteCase>& info) { return std::string(info.param.name); });

// Successes that name no game server the client can sign in to: a box
// naming the fault at once, never a connection that waits for ever.
struct GameServerCase {
    const char* name;
    const char* reply;
    // A long account is built in the test from this length, because a name of 70000 characters
    // does not belong in a literal.
    std::size_t accountLength;  // 0: the reply's own account
};

class SceneLoginGameServerTest : public SceneLoginTest, public ::testing::WithParamInterface<GameServerCase> {};

TEST_P(SceneLoginGameServerTest, ReturnsToLoginWithTheNoGameServerBoxAndNeverConnects) {
    ASSERT_NE(EnterLogin(), nullptr);
    testing_support::LogCapture log;
    json reply = json::parse(GetParam().reply);
    // Replaces the short account of the reply, so the case differs from a valid one in nothing but
    // the length of the name.
    if (GetParam().accountLength > 0) reply["szWebLoginUID"] = std::string(GetParam().accountLength, 'a');
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, reply);
    EXPECT_FALSE(journal.Has("login server"));
    EXPECT_EQ(Reasons(), std::vector<std::string>{LoginError(28)});
    bool logged = false;
    // Only warnings are searched here: the refusal has to be logged at that level to count.
    for (const std::string& line : log.Lines(engine::LogType::Warning))
        logged = logged || line.find("the binder's sign-in is refused") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The address has to be non-empty text and the port a number from 1 to 65535. Hence 0, -1, 70000
// and the text "7000" are refused, while 65535 is accepted in the test after this one.
INSTANTIATE_TEST_SUITE_P(
    Replies, SceneLoginGameServerTest,
    ::testing::Values(
        GameServerCase{"NoAddress", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data2":7000})", 0},
        GameServerCase{"EmptyAddress", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":"","data2":7000})", 0},
        GameServerCase{"AddressAsNumber", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":7,"data2":7000})", 0},
        GameServerCase{"Port0", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":"h","data2":0})", 0},
        GameServerCase{"PortMinus1", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":"h","data2":-1})", 0},
        GameServerCase{"Port70000", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":"h","data2":70000})", 0},
        GameServerCase{"PortAsText", R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":"h","data2":"7000"})", 0},
        GameServerCase{"AccountTooLongForRequest3",
                       R"({"replyID":9,"szWebLoginUID":"a","authcode":"A","data":"h","data2":7000})", 70000}),
    [](const ::testing::TestParamInfo<GameServerCase>& info) { return std::string(info.param.name); });

TEST_F(SceneLoginTest, TheLongestAccountRequest3CanCarryStillSignsIn) {
    ASSERT_NE(EnterLogin(), nullptr);
    // The frame's payload less the command, type, three counts, "TryLogin"
    // and the device type.
    const std::size_t longest = game::FlashFrame::MaxPayload - 2 - 1 - 3 * 2 - 8 - 2;
    // The parts taken off add up to 2 + 1 + 6 + 8 + 2 = 19 bytes, so the account fills the frame
    // to its last byte. The port is the highest valid one, which makes this the upper edge of both
    // rules.
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json{{"replyID", 9}, {"szWebLoginUID", std::string(longest, 'a')},
                                            {"authcode", "A"}, {"data", "h"}, {"data2", 65535}});
    EXPECT_TRUE(journal.Has("login server"));
    EXPECT_TRUE(Reasons().empty());
}

TEST_F(SceneLoginTest, AGuestWithAccount0HasItsLoginInfoSetBeforeTheFailure) {
    ASSERT_NE(EnterLogin(), nullptr);
    // The account of 0 makes the sign-in fail, yet address, port and account are already stored by
    // then. Code that runs after such a failure finds these values, not the cleared ones.
    SignIn(QXPlugin::TOKEN_TYPE_GUEST, json{{"replyID", 9}, {"llAccount", 0}, {"authcode", "A"}, {"data", "h"}, {"data2", 9}});
    EXPECT_EQ(SceneGlobal::UserAccount, "0");
    EXPECT_EQ(SceneGlobal::ConnectAddress, "h");
    EXPECT_EQ(SceneGlobal::ConnectPort, 9);
}

TEST_F(SceneLoginTest, AGameIdAccountLogsInWithItsPasswordAndKeepsBoth) {
    ASSERT_NE(EnterLogin(), nullptr);
    SignIn(QXPlugin::TOKEN_TYPE_GID, json{{"replyID", 9}, {"llAccount", 77}, {"authcode", "A"}, {"data", "h"},
                                          {"data2", 9}, {"szGID", "g77"}, {"szLoginPwd", "secret"}});
    EXPECT_TRUE(journal.Has("login server"));
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::GID_LOGIN);
    // A game ID sign-in plays under szGID, not under the number llAccount, which goes to the
    // settings only.
    EXPECT_EQ(SceneGlobal::UserAccount, "g77");
    EXPECT_EQ(SceneGlobal::UserPassword, "secret");
    EXPECT_EQ(game::ClientPrefs::LoginGIDAcc(), "g77");
    EXPECT_EQ(game::ClientPrefs::LoginGIDPwd(), "secret");
    EXPECT_EQ(game::ClientPrefs::LoginllAccount(), 77);
    EXPECT_EQ(game::ClientPrefs::PlayerGID(), "g77");
}

TEST_F(SceneLoginTest, APlatformSignInStoresTheProviderAndRegistersTheOthersDoNot) {
    ASSERT_NE(EnterLogin(), nullptr);
    // Starts from a value other than the provider's 3, so the two checks below can tell an
    // untouched setting from a stored one.
    game::ClientPrefs::SetLastLoginType(0);
    game::QXOrvoGamePlugin::ownerProviderId = 3;
    // This reply carries a game ID as well, so the missing "registration g1" entry is due to the
    // kind of sign-in and not to a lack of data.
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json{{"replyID", 9}, {"szWebLoginUID", "a"}, {"authcode", "A"}, {"data", "h"},
                                            {"data2", 9}, {"szGID", "g1"}});
    EXPECT_EQ(game::ClientPrefs::LastLoginType(), 0);
    // The platform reply names its account in szLoginWebUID, the typed one in szWebLoginUID. The
    // two keys differ in word order and are not interchangeable.
    SignIn(QXPlugin::TOKEN_TYPE_ORVO_GAME, json{{"replyID", 9}, {"szLoginWebUID", "orvo-user"}, {"authcode", "A"},
                                                {"data", "h"}, {"data2", 9}, {"szGID", "g2"}});
    EXPECT_EQ(game::ClientPrefs::LastLoginType(), 3);
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::ORVO_LOGIN);
    EXPECT_EQ(SceneGlobal::UserAccount, "orvo-user");
    EXPECT_TRUE(journal.Has("registration g2"));
    EXPECT_FALSE(journal.Has("registration g1"));
}

TEST_F(SceneLoginTest, ASocialSignInSuccessAndOtherRepliesChangeNothing) {
    ASSERT_NE(EnterLogin(), nullptr);
    // A success that names an account, but of a kind the scene does not handle: it neither logs in
    // nor complains about the missing address. The next four are other reply numbers, no reply and
    // an array in place of an object.
    SignIn(QXPlugin::TOKEN_TYPE_FB, json{{"replyID", 9}, {"szWebLoginUID", "a"}, {"authcode", "A"}});
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json{{"replyID", 11}, {"patchurl", "x"}});
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json{{"replyID", 15}, {"tradeid", "t"}});
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, std::nullopt);
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json::array({1, 2}));
    EXPECT_FALSE(journal.Has("login server"));
    EXPECT_TRUE(Reasons().empty());
    EXPECT_EQ(SceneGlobal::UserAccount, "");
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::NONE);
}

TEST_F(SceneLoginTest, AnotherGameIdClearsTheSavedHeroEquipmentTheSameGameIdKeepsIt) {
    // Comes to 12,340,000,000, more than 32 bits can hold, so the check also shows that the time
    // is stored at full width.
    constexpr std::int64_t Ticks = std::int64_t{1234} * 10'000'000;
    ASSERT_NE(EnterLogin(), nullptr);
    const json first{{"replyID", 9}, {"szWebLoginUID", "a"}, {"authcode", "A"}, {"data", "h"}, {"data2", 9}, {"szGID", "g1"}};
    // Makes g1 the saved game ID. Without this sign-in the next one would not count as the same
    // player, and the settings written in between would not be expected to survive.
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, first);
    // Hero 9's saved loadout, among the heroes the settings know of.
    game::ClientPrefsServices services = game::ClientPrefs::Services();
    // A copy of the unchanged services, put back at the end because the ones set below replace
    // them for all of ClientPrefs.
    const game::ClientPrefsServices before = services;
    services.heroIds = [] { return std::vector<int>{9}; };
    game::ClientPrefs::SetServices(services);
    const std::uint8_t loadout[] = {1, 2, 3};
    game::ClientPrefs::SetHeroEquipInfo(9, loadout, 3);
    game::ClientPrefs::SetLastUseHeroID(9);
    game::ClientPrefs::SetLastUseHeroSkinIndex(4);
    game::ClientPrefs::SetSyncUpdateTime(Ticks);
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, first);
    EXPECT_EQ(game::ClientPrefs::LastUseHeroID(), 9);
    EXPECT_EQ(game::ClientPrefs::LastUseHeroSkinIndex(), 4);
    EXPECT_EQ(game::ClientPrefs::SyncUpdateTime(), Ticks);
    EXPECT_TRUE(game::ClientPrefs::GetHeroEquioInfo(9).has_value());

    json second = first;
    second["szGID"] = "g2";
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, second);
    EXPECT_EQ(game::ClientPrefs::PlayerGID(), "g2");
    // The cleared settings read as their defaults: hero 2, skin 0, time 0 and no loadout at all.
    EXPECT_EQ(game::ClientPrefs::LastUseHeroID(), 2);
    EXPECT_EQ(game::ClientPrefs::LastUseHeroSkinIndex(), 0);
    EXPECT_EQ(game::ClientPrefs::SyncUpdateTime(), 0);
    EXPECT_FALSE(game::ClientPrefs::GetHeroEquioInfo(9).has_value());
    game::ClientPrefs::SetServices(before);
}

// Error replies of a sign-in and the text of the return to login.
struct ErrorCase {
    const char* name;
    const char* reply;  // null: no reply
    // Value 1 is a case of its own: string 1 takes the message, the return value and the code as
    // arguments. Higher values name a string without arguments.
    int expectedString;  // 0: the composed text below
    const char* composed;
};

class SceneLoginErrorTest : public SceneLoginTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneLoginErrorTest, ReturnsToLoginWithTheRightText) {
    ASSERT_NE(EnterLogin(), nullptr);
    // 99 is no token type. Reading -1 afterwards shows both that the handler ran and that the
    // plug-in had already dropped the current type by then.
    int typeSeen = 99;
    QXPlugin::Instance()->OnError.Add(
        [&typeSeen](const std::string&, const json*) { typeSeen = QXPlugin::CurrentTokenType(); });
    const ErrorCase& c = GetParam();
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, c.reply ? std::optional<json>(json::parse(c.reply)) : std::nullopt, true);
    EXPECT_EQ(typeSeen, -1);
    std::string expected = c.composed;
    // The arguments come from the "Code101" reply: the binder's message, then ret -4, then code
    // 101, all as text.
    if (c.expectedString == 1) expected = LoginError(1, "binder says", "-4", "101");
    else if (c.expectedString > 1) expected = LoginError(c.expectedString);
    // Guards against a design string that is missing: an empty expectation would say nothing about
    // the text shown.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Reasons(), std::vector<std::string>{expected});
    EXPECT_FALSE(journal.Has("login server"));
}

// Codes 101 and 2 choose their string by themselves, the others together with func. GetLeastSet
// gives string 4 for code 1, but the composed text for code 100, built from the message, the
// function and the code, with msg left out. A code that is not a number reads as 0. A reply other
// than 9 shows the bare message, even with code 101.
INSTANTIATE_TEST_SUITE_P(
    Replies, SceneLoginErrorTest,
    ::testing::Values(
        ErrorCase{"Code101", R"({"replyID":9,"code":101,"ret":-4,"func":"Any"})", 1, ""},
        ErrorCase{"Code2", R"({"replyID":9,"code":2})", 2, ""},
        ErrorCase{"UnknownWebUid", R"({"replyID":9,"code":1,"func":"IsWebUIDExist"})", 3, ""},
        ErrorCase{"UnknownAccount", R"({"replyID":9,"code":1,"func":"IsAccountExist"})", 3, ""},
        ErrorCase{"LeastSetCode1", R"({"replyID":9,"code":1,"func":"GetLeastSet"})", 4, ""},
        ErrorCase{"ExternalCode7", R"({"replyID":9,"code":7,"func":"LoginAccountByExternalAcc"})", 5, ""},
        ErrorCase{"GidCode6", R"({"replyID":9,"code":6,"func":"LoginAccountByGID"})", 6, ""},
        ErrorCase{"LeastSetCode100", R"({"replyID":9,"code":100,"func":"GetLeastSet","msg":"ignored"})", 0,
                  "binder says(GetLeastSet) : code [100]"},
        ErrorCase{"NoCode", R"({"replyID":9,"code":"x"})", 0, "binder says() : code [0]"},
        ErrorCase{"OtherReply", R"({"replyID":15,"code":101})", 0, "binder says"},
        // The client's own failure: the box's UI string, the log the binder's words.
        ErrorCase{"NoReply", nullptr, 27, ""}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(SceneLoginTest, AFailedVersionQuestionChangesNothing) {
    ASSERT_NE(EnterLogin(), nullptr);
    // Code 101 in a reply 9 would return to login with string 1; under reply 11 the same code
    // leads nowhere.
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json{{"replyID", 11}, {"code", 101}}, true);
    EXPECT_TRUE(Reasons().empty());
    EXPECT_EQ(game::SceneController::Instance()->CurScene()->SceneName(), "login");
}

TEST_F(SceneLoginTest, MaintenanceShowsABoxAndTheSceneStays) {
    game::SceneLogin* scene = EnterLogin();
    ASSERT_NE(scene, nullptr);
    // Sets the current token type, so that the -1 checked below is a real change. The scripted
    // binder also answers this call, with a success without a reply, which the scene ignores.
    QXPlugin::Instance()->LoginInput({{"szWebLoginUID", "a"}});
    // Handed to the plug-in directly, because the scripted binder can give only successes and
    // errors.
    QXPlugin::Instance()->AnswerMaintenance("down", std::nullopt);
    Run(2);
    EXPECT_TRUE(journal.Has("confirm box: " + LoginError(9)));
    EXPECT_EQ(QXPlugin::CurrentTokenType(), -1);
    EXPECT_EQ(Current(), scene);
    EXPECT_TRUE(Reasons().empty());
}

TEST_F(SceneLoginTest, ANeededUpdateAsksThenOpensTheStorePageAndQuits) {
    ASSERT_NE(EnterLogin(), nullptr);
    QXPlugin::Instance()->AnswerNeedUpdate("update", std::nullopt);
    Run(3);
    ASSERT_TRUE(journal.Has("confirm box: " + LoginError(10)));
    ASSERT_TRUE(journal.Has("open https://play.google.com/store/apps/details?id=com.tactics.client"));
    ASSERT_TRUE(journal.Has("quit"));
    // The order matters to the player: the box has to come first, and the store page has to be
    // opened before the application ends.
    EXPECT_LT(journal.IndexOf("confirm box: " + LoginError(10)), journal.IndexOf("quit"));
    EXPECT_LT(journal.IndexOf("open " + game::SceneLogin::AppStoreUrl()), journal.IndexOf("quit"));
}

TEST_F(SceneLoginTest, ALeftLoginSceneHearsNoMoreAnswers) {
    ASSERT_NE(EnterLogin(), nullptr);
    // The plug-in is not part of the scene and lives on after the switch, so the scene has to take
    // its handlers off. Left in place, they would be called for a scene that is gone.
    game::SceneController::Instance()->SwitchScene("temp");
    RunUntilSwitched();
    Run(2);
    QXPlugin* plugin = QXPlugin::Instance();
    // One handler remains of the two counted while the scene was shown: the plug-in's own.
    EXPECT_EQ(plugin->OnSuccess.Count(), 1u);
    EXPECT_EQ(plugin->OnError.Count(), 1u);
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, json{{"replyID", 9}, {"szWebLoginUID", "a"}, {"authcode", "A"}});
    SignIn(QXPlugin::TOKEN_TYPE_INPUT, std::nullopt, true);
    EXPECT_FALSE(journal.Has("login server"));
    EXPECT_TRUE(Reasons().empty());
}

TEST_F(SceneLoginTest, ASecondPluginLogsItsErrorAndLeavesTheFirstInPlace) {
    QXPlugin* first = QXPlugin::Instance();
    // Lets the first plug-in finish its start before the log is captured, so the single error
    // expected below can only come from the second.
    Run(1);
    testing_support::LogCapture log;
    engine::GameObject* other = engine::GameObject::Create("Other");
    QXPlugin* second = other->AddComponent<QXPlugin>();
    Run(2);
    EXPECT_TRUE(first->isReady);
    EXPECT_TRUE(second->isReady);
    EXPECT_EQ(QXPlugin::Instance(), first);
    const auto errors = log.Lines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("QXPlugin error"), std::string::npos);
    EXPECT_EQ(first->GetLoginDeviceID(), 2000);
    // Answers given to the second reach nobody.
    int heard = 0;
    // The handler sits on the second plug-in itself, so the count of 0 shows that its answers are
    // not delivered even to its own listeners.
    second->OnSuccess.Add([&heard](const std::string&, const json*) { ++heard; });
    second->AnswerSuccess("x", json::object());
    Run(2);
    EXPECT_EQ(heard, 0);
}

} // namespace
