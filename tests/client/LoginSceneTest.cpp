// The booted client's login screen against the development server and its
// account binder: the login group, the game-id page, the new guest's page
// and the developer's server list, each sign-in through the binder on to
// the lobby.

#include "BootedClientTest.h"
#include "ClientPublisher.h"

#include "rules/board/BattleGlobal.h"
#include "battle/GameGlobal.h"
#include "battle/SceneBattle.h"
#include "client/LoginAutoStart.h"
#include "client/TestBattleAutoStart.h"
#include "core/ClientPrefs.h"
#include "devserver/DevAccountBinder.h"
#include "devserver/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "support/LogCapture.h"
#include "ui/battle/hud/PanelBattle.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneLogin.h"
#include "design/GameData.h"
#include "support/ReferenceImage.h"
#include "design/PanelUiDefine.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "panels/QxEventListener.h"
#include "ui/login/PanelLogin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <thread>

namespace game {
namespace {

// Takes the login screen through its ways of signing in, against a game server, an account binder
// and a publisher that all load the accounts below. A press goes through PanelLogin to the binder,
// which has been told the game server's address, and moves SceneGlobal::LoginState on until Map_Ok
// and the lobby scene. The tests look at both ends: the panel's parts, and the requests that the
// servers counted. PanelLogin, QXPlugin, SceneGlobal and ClientPrefs hold static state, so the
// fixture sets it before each test and puts it back after.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "7700000000010001", "flag": 0, "createTime": 1,
     "password": "ayla-pw", "platformToken": "pt-ayla"},
    {"account": "guest1", "playerID": 10003, "name": "Guest", "playerGID": "7700000000010003", "flag": 0,
     "createTime": 1, "guest": true, "password": "g3st"}]})";

// Empty while no scene is current, as can happen between two scenes, so wait conditions can
// compare the name without a check of their own.
std::string CurrentSceneName() {
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

// False for an unbound reference as well as for a hidden object. The whole chain of parents
// counts: a button that is on inside a group that is off is not active.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

// The button component is used unchecked, so pass objects that carry a UIButton.
bool Enabled(const engine::Ref<engine::GameObject>& object) {
    return object && object->GetComponent<engine::UIButton>()->IsEnabled();
}

// Clicks a button the way a touch does: through its event relay.
void Click(const engine::Ref<engine::GameObject>& button) {
    // An unbound button fails the test here and leaves the helper; the caller goes on with its
    // next line.
    ASSERT_TRUE(button);
    // The relay is called directly, without a hit test on the screen. Whether a player could reach
    // the button is for the test to check with Active.
    QxEventListener::Get(*button)->OnClick();
}

// Shared by the tests of every sign-in way. The client is real, and its partners run in the test
// process, where their state can be read and changed directly.
class LoginSceneTest : public testing_support::BootedClientTest {
protected:
    // The order matters: the port and the binder's address are asked for after Start, and each
    // partner has its accounts before a client can ask. Failures are reported with EXPECT, since a
    // constructor cannot use ASSERT.
    LoginSceneTest() {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        EXPECT_TRUE(binder.LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(binder.Start(error)) << error;
        // The binder's answer sends the client on to the game server, so it has to know the port
        // this run was given.
        binder.SetGameServer("127.0.0.1", server.Port());
        QXPlugin::SetAccbinderURL(binder.Url());
        // The publisher's notice names the same binder.
        publisher.service.With([&](devserver::DevPublisherLogic& logic) {
            // With runs the lambda on the publisher's logic and hands back its result; a lambda
            // that has nothing to tell returns 0.
            logic.SetAddresses(binder.Url(), std::string(), "https://pay.example.com/notify");
            std::string fixtureError;
            EXPECT_TRUE(logic.LoadAccounts(Accounts, fixtureError)) << fixtureError;
            return 0;
        });
        // Set before the client connects, so the list holds the requests of the whole test. The
        // lock is shared with ServerRequests.
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            std::lock_guard lock(requestsMutex);
            serverRequests.push_back(static_cast<int>(request.command));
        });
        // Exactly one entry: the developer page's test relies on row 0 being filled and row 1
        // hidden.
        PanelLogin::SetServerList({{"Development", "127.0.0.1", server.Port(), "localhost"}});
        // Seen before: the first start's intro (PanelLoginTest's) would cover the screen.
        ClientPrefs::SetIntroAnim(true);
    }
    // Clears what would outlive the test, including a binder that a test put in place of the usual
    // one with InstallBinder.
    ~LoginSceneTest() override {
        ClientPrefs::SetIntroAnim(false);
        PanelLogin::SetServerList({});
        QXPlugin::SetAccbinderURL(std::string());
        QXPlugin::InstallBinder(nullptr);
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
    }
    // The game server alone needs polling here. The sleep gives all the partners real time to
    // answer, since headless frames may run faster than their replies arrive.
    void AfterFrame() override {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // May be null before the login scene has set up its panel, so waits test the pointer before
    // they ask whether it is active. The tests fetch it again after a change of scene.
    static PanelLogin* Panel() { return PanelManager::Instance()->GetPanel<PanelLogin>(PanelLogin::PanelName); }

    // From the pre-login screen (no content server here) on to "login".
    void EnterLogin() {
        ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin"; }, 300));
        // The switch is made by hand, as nothing at the pre-login screen leads on in this setup.
        SceneController::Instance()->SwitchScene("login");
        ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->IsActive(); }, 300));
        // Two full frames let the newly opened panel settle before its state is read.
        RunUntil([] { return false; }, 2);
        EXPECT_EQ(CurrentSceneName(), "login");
        EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title_Ok);
    }
    // The login state gets to Map_Ok before the scene changes, so the two are waited for in that
    // order. The second wait starts only when the first has succeeded; together they allow 1200
    // frames.
    bool ReachesTheLobby() {
        return RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 900) &&
               RunUntil([] { return CurrentSceneName() == "lobby"; }, 300);
    }

    // Returns a copy made under the lock, so the caller can go through it while new requests are
    // being added.
    std::vector<int> ServerRequests() {
        std::lock_guard lock(requestsMutex);
        return serverRequests;
    }

    // Declared before the server whose observer locks it. Members are destroyed in reverse order,
    // so the mutex and the list are still there when the server goes.
    std::mutex requestsMutex;
    std::vector<int> serverRequests;
    NetManager manager;
    devserver::DevServer server{{}};
    devserver::DevAccountBinder binder;
    testing_support::ClientPublisher publisher;
};

TEST_F(LoginSceneTest, TheScreenOpensOnTheLoginGroupWithOnlyThePlatformButton) {
    EnterLogin();
    PanelLogin* panel = Panel();
    // Names the parts that the panel could not bind. With a part missing, the checks for hidden
    // buttons below would pass for the wrong reason, as Active is false for an unbound reference.
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_TRUE(Active(panel->tfLogin));
    EXPECT_FALSE(Active(panel->btnStart));
    EXPECT_FALSE(Active(panel->tfGIDLogin));
    EXPECT_FALSE(Active(panel->tfDevSelectServer));
    // No platform token yet: the platform's sign-in is the one way in; the
    // other sign-ins stay bound but hidden.
    EXPECT_TRUE(Active(panel->btnOrvoGame));
    for (const auto& hidden : {panel->btnGameStart, panel->btnGuest, panel->btnGid, panel->btnFacebook,
                               panel->btnAccount, panel->btnFight})
        EXPECT_FALSE(Active(hidden)) << hidden->Name();
    EXPECT_EQ(panel->lbVersion->Text(), "ver : " + PanelLogin::GetBuildVersion());
    EXPECT_EQ(panel->btnOrvoGame->GetComponentInChildren<engine::UILabel>()->Text(),
              panel->GetUIString(16)) << "captions come from the screen's strings";
    // Two empty texts would be equal too, so the comparison above needs this check beside it.
    EXPECT_FALSE(panel->btnOrvoGame->GetComponentInChildren<engine::UILabel>()->Text().empty());
}

TEST_F(LoginSceneTest, ThePlatformButtonSignsInAtThePublisherThenAtTheBinderAndReachesTheLobby) {
    // The pre-login scene starts the publisher's SDK before the login.
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin" && QXOrvoGamePlugin::varnelInitialized(); }, 600));
    EnterLogin();
    PanelLogin* panel = Panel();
    Click(panel->btnOrvoGame);
    // The binder is asked after the publisher has given its token, so a first request at the
    // binder shows that the publisher's step is over.
    ASSERT_TRUE(RunUntil([this] { return binder.Requests() > 0; }, 600)) << "signed in at the publisher first";
    // The sign-in data travels as JSON text in one parameter of the binder request. The token and
    // the user key in it must be those of dev1, the account with a platform token.
    const auto p = nlohmann::ordered_json::parse(binder.LastParameter(8));
    EXPECT_EQ(p["1"], 6) << "a platform token login";
    EXPECT_EQ(p["0"], "pt-ayla") << "with the publisher's token";
    EXPECT_EQ(p["szUserKey"], "orvo-dev1");
    ASSERT_TRUE(ReachesTheLobby());
    EXPECT_EQ(SceneGlobal::UserAccount, "dev1");
    const std::vector<int> requests = ServerRequests();
    std::vector<int> firsts;
    // Keeps the first appearance of each of the three commands and skips the rest, since others
    // may come between and some may repeat: 3, 73, 73, 4, 3 gives 3, 73, 4. The order of the first
    // ones is what the login must keep.
    for (int command : requests)
        if ((command == 3 || command == 73 || command == 4) &&
            std::find(firsts.begin(), firsts.end(), command) == firsts.end())
            firsts.push_back(command);
    EXPECT_EQ(firsts, (std::vector<int>{3, 73, 4}));

    // Back at login with the token held: only the game start shows.
    SceneController::Instance()->SwitchScene("login");
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->IsActive(); }, 300));
    RunUntil([] { return false; }, 2);
    // Start and platform button change places: the held token makes a second platform sign-in
    // needless.
    EXPECT_TRUE(Active(Panel()->btnGameStart));
    EXPECT_FALSE(Active(Panel()->btnOrvoGame));
}

// The platform button while the publisher is in maintenance: no sign-in at
// the publisher or the binder; the return to login with the maintenance
// reason and its box are the publisher plug-in's.
TEST_F(LoginSceneTest, MaintenanceStartsNoSignIn) {
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin" && QXOrvoGamePlugin::varnelInitialized(); }, 600));
    EnterLogin();
    // Maintenance begins after the plug-in was initialised and the login screen was open, so it is
    // the press that has to find it out.
    publisher.service.With([](devserver::DevPublisherLogic& logic) {
        logic.maintenance = true;
        return 0;
    });
    Click(Panel()->btnOrvoGame);
    EXPECT_TRUE(RunUntil([] { return QXOrvoGamePlugin::IsMaintenance(); }, 600));
    // Nothing is expected to happen, so there is no event to wait for. The 120 frames give a
    // wrongly started sign-in time to show up in the counts below.
    RunUntil([] { return false; }, 120);
    EXPECT_EQ(publisher.service.With([](devserver::DevPublisherLogic& logic) { return logic.Calls("signIn"); }), 0);
    EXPECT_EQ(binder.Requests(), 0);
    EXPECT_NE(QXOrvoGamePlugin::curOrvoState, QXOrvoGamePlugin::eOrvoPluginState::Game);
}

// A platform sign-in that fails leaves the login state as it was, so the
// button can be pressed again; the second press signs in.
TEST_F(LoginSceneTest, AFailedPlatformSignInKeepsTheLoginStateAndCanBePressedAgain) {
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin" && QXOrvoGamePlugin::varnelInitialized(); }, 600));
    EnterLogin();
    // The failure stays set for each signIn call until the map is cleared further down, before the
    // second press.
    publisher.service.With([](devserver::DevPublisherLogic& logic) {
        logic.failures["signIn"] = 500;
        return 0;
    });
    Click(Panel()->btnOrvoGame);
    // Waits until the call has reached the publisher. Without this the checks below would also
    // hold for a press that did nothing.
    ASSERT_TRUE(RunUntil([this] {
        return publisher.service.With([](devserver::DevPublisherLogic& logic) { return logic.Calls("signIn"); }) > 0;
    }, 600));
    // The call has been counted, but its answer still has to travel back; the checks are about the
    // client after it took the failure.
    RunUntil([] { return false; }, 120);
    EXPECT_EQ(binder.Requests(), 0);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title_Ok);
    EXPECT_NE(QXOrvoGamePlugin::curOrvoState, QXOrvoGamePlugin::eOrvoPluginState::Game);
    // The plug-in's box about the failure, closed as the player would.
    auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
    // A missing box is accepted, as the test is about the login state. If one is open it must be
    // closed first, and the wait below makes sure of that before the button is pressed again.
    if (box && box->IsWaitingForAnswer() && box->_conformPageBtnYes)
        engine::UICamera::Notify(box->_conformPageBtnYes.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    ASSERT_TRUE(RunUntil([box] { return !box || !box->IsWaitingForAnswer(); }, 300));
    RunUntil([] { return false; }, 10);
    publisher.service.With([](devserver::DevPublisherLogic& logic) {
        logic.failures.clear();
        return 0;
    });
    Click(Panel()->btnOrvoGame);
    EXPECT_TRUE(RunUntil([this] { return binder.Requests() > 0; }, 900)) << "pressed again, it signs in";
}

// The platform guest button's two questions, answered as the player would.
class PlatformGuestTest : public LoginSceneTest {
protected:
    // The platform buttons need the publisher's plug-in, which starts at the pre-login screen, so
    // that has to be finished before the switch to login.
    void EnterWithTheSdk() {
        ASSERT_TRUE(
            RunUntil([] { return CurrentSceneName() == "prelogin" && QXOrvoGamePlugin::varnelInitialized(); }, 600));
        EnterLogin();
    }
    // Answers the yes/no page once it asks; false when it never did.
    bool Answer(bool yes) {
        // The same box also has a page with a single button, so waiting for an answer is not
        // enough: the yes/no page must be the one showing.
        const auto asks = [] {
            const auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            return box && box->IsWaitingForAnswer() && box->_yesnoPage && box->_yesnoPage->ActiveSelf();
        };
        // The helper ends once the box has stopped waiting, so a second call cannot take the
        // question just answered for the next one.
        if (!RunUntil(asks, 300)) return false;
        auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
        engine::UICamera::Notify((yes ? box->_yesnoPageBtnYes : box->_yesnoPageBtnNo).Get(),
                                 [](engine::UIEventHandler& handler) { handler.OnClick(); });
        // The page takes the answer as it closes.
        return RunUntil([box] { return !box->IsWaitingForAnswer(); }, 300);
    }
};

// Yes to the first question leaves guest play and takes the platform's account: the user key is
// the same that the platform button brings.
TEST_F(PlatformGuestTest, YesSignsInWithThePlatformAccount) {
    EnterWithTheSdk();
    Click(Panel()->btnOrvoGuest);
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(RunUntil([this] { return binder.Requests() > 0; }, 600));
    const auto p = nlohmann::ordered_json::parse(binder.LastParameter(8));
    EXPECT_EQ(p["szUserKey"], "orvo-dev1");
}

TEST_F(PlatformGuestTest, NoTwiceDoesNothingAndNoThenYesSignsInAsThePlatformsGuest) {
    EnterWithTheSdk();
    Click(Panel()->btnOrvoGuest);
    ASSERT_TRUE(Answer(false));
    ASSERT_TRUE(Answer(false));
    // No sign-in should start, so the frames are simply run through before the count is read.
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(binder.Requests(), 0);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title_Ok) << "nothing changed";

    // The button works again after two refusals. The answers lead to three ends: yes is the
    // platform account, no then yes the platform's guest, no twice nothing.
    Click(Panel()->btnOrvoGuest);
    ASSERT_TRUE(Answer(false));
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(RunUntil([this] { return binder.Requests() > 0; }, 600));
    const auto p = nlohmann::ordered_json::parse(binder.LastParameter(8));
    EXPECT_EQ(p["1"], 6);
    // rfind with position 0 can match at the very start alone, so this is a prefix test; the rest
    // of the key is left open.
    EXPECT_EQ(p["szUserKey"].get<std::string>().rfind("guest-", 0), 0u) << p.dump();
}

TEST_F(LoginSceneTest, ANewGuestSeesItsAccountThenEntersTheGameAndTheNextStartSignsInAtOnce) {
    EnterLogin();
    PanelLogin* panel = Panel();
    Click(panel->btnGuest);
    // The click starts a task that runs in the next frame, so the state changes after one frame
    // and the buttons go dark after a second. Checking both in the same frame would be too early.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account) << "the button's task ran";
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Enabled(panel->btnGuest)) << "one sign-in at a time";
    EXPECT_FALSE(Enabled(panel->btnGid));
    ASSERT_TRUE(RunUntil([panel] { return Active(panel->showGusetAccount); }, 300));
    // The values of guest1 in the accounts above: the player sees the long game id and the
    // password, not the account's name.
    EXPECT_EQ(panel->lbGuestAccount->Text(), "7700000000010003");
    EXPECT_EQ(panel->lbGuestPwd->Text(), "g3st");
    EXPECT_FALSE(Active(panel->btnCloseGID));
    EXPECT_FALSE(Active(panel->tfGIDAccount));
    EXPECT_FALSE(Active(panel->tfLogin)) << "the note page shows alone";
    // The sign-in has been answered, but the game waits for the player to leave the note page; the
    // enter button below is what goes on.
    EXPECT_NE(CurrentSceneName(), "lobby");
    Click(panel->btnGuestEnter);
    EXPECT_TRUE(Active(panel->tfLogin)) << "the login group comes back as it was";
    EXPECT_FALSE(Active(panel->tfGIDLogin));
    ASSERT_TRUE(ReachesTheLobby());
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::GUEST_LOGIN);
    // A guest is known to the client by the player id, where the platform and the typed sign-in
    // leave the account name dev1.
    EXPECT_EQ(SceneGlobal::UserAccount, "10003");
}

// The locale variables the system's preferred language is read from, set to
// English for one test and restored after it.
class ScopedEnglishLocale {
public:
    // Changes the environment of the whole process, so an object of this class should live no
    // longer than the test that needs it.
    ScopedEnglishLocale() {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            // The value is copied before the first setenv, which may make the pointer from getenv
            // invalid. An unset variable is kept as nullopt, apart from one that is set but empty.
            kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("LC_ALL", "en_US.UTF-8", 1);
        setenv("LC_MESSAGES", "en_US.UTF-8", 1);
        setenv("LANG", "en_US.UTF-8", 1);
        // With GNU gettext LANGUAGE goes before the other variables, so a list left in it could
        // override the English set above.
        unsetenv("LANGUAGE");
    }
    // Puts each variable back as it was found; one that did not exist is removed again, not left
    // as an empty value.
    ~ScopedEnglishLocale() {
        for (const auto& [name, value] : kept_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }

private:
    // The names point to string literals, which last as long as the program; the values are owned
    // copies.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

// The binder learns where players come from by the device's language, named
// as the engine names it, whatever language the game is set to.
TEST_F(LoginSceneTest, AGuestSignInTellsTheBinderTheDevicesLanguageByName) {
    // The client is already booted when the variables change, so this also shows that the language
    // is read at the sign-in and not kept from the boot.
    const ScopedEnglishLocale english;
    EnterLogin();
    Click(Panel()->btnGuest);
    ASSERT_TRUE(RunUntil([this] { return binder.Requests() > 0; }, 300));
    // The whole text is compared, so the order of the keys, the missing spaces and the quoted
    // numbers count as well. A new field in the sign-in has to be added here.
    EXPECT_EQ(binder.LastParameter(8), R"({"0":"","1":0,"2":"vyrorvo","szLocLanguage":"English",)"
                                       R"("nLoginDeviceFromValue":"2000","nLoginAppVersion":")" +
                                           PanelLogin::GetBuildVersion() + R"("})");
}

// What the player sees of a new guest's note page: the account and password
// to note on their own, not over the login group's buttons.
TEST_F(LoginSceneTest, TheGuestNotePageAloneIsOnTheScreen) {
    // The other tests run without a renderer; this one needs real pixels. The device is declared
    // first because the render system refers to it and must be gone before it.
    auto device = engine::RenderDevice::Create({.headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    EnterLogin();
    PanelLogin* panel = Panel();
    Click(panel->btnGuest);
    ASSERT_TRUE(RunUntil([panel] { return Active(panel->showGusetAccount); }, 300));
    // Lets the page come to rest, so that the picture does not depend on the frame in which it
    // opened.
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Active(panel->tfLogin));
    testing_support::ExpectMatchesReference(device->ReadPixels(), "login_guest_note");
    // The engine outlives this local renderer, so the two are parted before it is destroyed.
    renderer.Detach();
}

TEST_F(LoginSceneTest, TheGameIdPageAsksForBothThenSignsInWithTheCheckKey) {
    // Both saved values are set, whatever an earlier test left: with no game id saved, the field
    // must fall back to the guest account.
    ClientPrefs::SetLoginGIDAcc("");
    ClientPrefs::SetLoginGuestAcc("7700000000010001");
    EnterLogin();
    PanelLogin* panel = Panel();
    Click(panel->btnGid);
    RunUntil([] { return false; }, 1);
    EXPECT_TRUE(Active(panel->tfGIDAccount));
    EXPECT_FALSE(Active(panel->tfLogin));
    EXPECT_EQ(panel->ipGID->Value(), "7700000000010001") << "the saved guest account when no game id is saved";
    // The two incomplete forms in turn: first an id without a password, then a password without an
    // id. Each is refused before the login state changes or the binder is asked.
    panel->ipGIDPwd->SetValue("");
    EXPECT_FALSE(panel->OnClickGIDLogin()) << "no password: a box, nothing sent";
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title_Ok);
    panel->ipGID->SetValue("");
    panel->ipGIDPwd->SetValue("ayla-pw");
    // One star for each of the seven characters of ayla-pw; the label shows them while the field
    // keeps the real text.
    EXPECT_EQ(panel->ipGIDPwd->label->Text(), "*******") << "the typed password is masked";
    EXPECT_FALSE(panel->OnClickGIDLogin());
    EXPECT_EQ(binder.Requests(), 0);
    panel->ipGID->SetValue("7700000000010001");
    Click(panel->btnGIDEnter);
    // No frame has run since the click: unlike the guest button, this one changes the state at
    // once.
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account);
    ASSERT_TRUE(ReachesTheLobby());
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::GID_LOGIN);
    // The id is saved after a sign-in that worked, so the page can offer it next time in place of
    // the guest account.
    EXPECT_EQ(ClientPrefs::LoginGIDAcc(), "7700000000010001");
}

TEST_F(LoginSceneTest, AWrongGameIdPasswordReturnsToTheLoginScreen) {
    EnterLogin();
    PanelLogin* panel = Panel();
    Click(panel->btnGid);
    panel->ipGID->SetValue("7700000000010001");
    panel->ipGIDPwd->SetValue("wrong");
    // True means that the form was complete and the sign-in went out. That the password is wrong
    // is for the binder to say, so the refusal comes later, in a box.
    ASSERT_TRUE(panel->OnClickGIDLogin());
    // The reason shows in a box.
    const std::string reason = GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, 6);
    // Declared outside the condition, which fetches the panel anew in each frame; after the wait
    // it points to the box whose button is pressed.
    PanelMsgbox* box = nullptr;
    ASSERT_TRUE(RunUntil(
        [&box, &reason] {
            box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            // The text is compared as well, so another message that happens to be open does not
            // count as the refusal.
            return box && box->IsWaitingForAnswer() && box->_conformPageTitle &&
                   box->_conformPageTitle->Text() == reason;
        },
        900));
    engine::UICamera::Notify(box->_conformPageBtnYes.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    // Then back through the pre-login scene, as every return to login.
    EXPECT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin"; }, 900));
    EXPECT_EQ(SceneGlobal::UserAccount, "");
}

// A binder that never answers.
class SilentBinder final : public IAccountBinder {
public:
    // Takes the request and calls nothing back, so a sign-in stays under way for as long as the
    // test needs and no answer changes the state in between.
    void TokenLogin(QXPlugin&, int, const std::string&, const Args&) override {}
};

TEST_F(LoginSceneTest, TheNewGuestPageIsOnlyForAGuestSignIn) {
    QXPlugin::InstallBinder(std::make_shared<SilentBinder>());
    EnterLogin();
    PanelLogin* panel = Panel();
    // Makes the current sign-in one by game id. The page for new guests is then asked for by hand
    // and has to stay closed.
    QXPlugin::Instance()->LoginGID("7700000000010001");
    panel->RequireShowGIDAccount("7700000000010001", "pw");
    EXPECT_FALSE(Active(panel->tfGIDLogin));
    EXPECT_FALSE(Active(panel->showGusetAccount));
    // Taken after LoginGID, which may move the state itself; what counts is that the enter button
    // adds nothing to it.
    const eLoginState before = SceneGlobal::LoginState;
    panel->OnClickEnterGuestLogin();
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(SceneGlobal::LoginState, before) << "no server login for another sign-in kind";
}

TEST_F(LoginSceneTest, ATypedAccountSignsInAtTheDeveloperServerAndReachesTheLobby) {
    EnterLogin();
    PanelLogin* panel = Panel();
    // Release builds hide the button; unattended runs open the page all the same.
    panel->OnBtnAccount();
    EXPECT_TRUE(Active(panel->tfDevSelectServer));
    // Row 0 must be visible with all its parents. For row 1 its own flag is read, which shows that
    // the row itself was switched off and not just something above it.
    EXPECT_TRUE(panel->svDevServerlist[0]->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(panel->svDevServerlist[1]->GetGameObject().ActiveSelf()) << "one row per server";
    EXPECT_EQ(panel->svDevServerlist[0]->lbServerName->Text(), "Development");
    panel->lbAccount->SetValue("");
    EXPECT_FALSE(panel->cbClickDevServerBtn(panel->svDevServerlist[0].Get())) << "an empty account signs nothing in";
    // Does what a player would: one Step enters the account and presses the server's row. Pressed
    // tells whether it came to that.
    LoginAutoStart autoStart("dev1");
    autoStart.Step();
    ASSERT_TRUE(autoStart.Pressed());
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account);
    ASSERT_TRUE(RunUntil([this] { return binder.Requests() > 0; }, 300));
    const auto p = nlohmann::ordered_json::parse(binder.LastParameter(8));
    // ordered_json keeps the keys in the order they were sent, where the plain json type would
    // sort them. The first six are those of the guest sign-in; the last four, with the server's
    // address, come with a typed account.
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2", "szLocLanguage", "nLoginDeviceFromValue",
                                              "nLoginAppVersion", "szWebLoginUID", "szSvrIP", "nSvrPort",
                                              "szSvrAddress"}));
    // This sign-in carries a locale code, where the guest sign-in gives the name of a language.
    EXPECT_EQ(p["szLocLanguage"], "zh_TW");
    EXPECT_EQ(p["nLoginDeviceFromValue"], "2000");
    ASSERT_TRUE(ReachesTheLobby());
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::INPUT_LOGIN);
    EXPECT_EQ(SceneGlobal::UserAccount, "dev1");
    EXPECT_EQ(ClientPrefs::LoginAccount(), "dev1");
}

#ifdef TACTICS_DEVELOPMENT
// The test button's match moves to the battle twice over (its map state and
// the explicit switch): one battle starts, on the player data's match, with
// the loop-back server's seed, and the own passes come back to the client.
TEST_F(LoginSceneTest, TheLoginScreensTestBattleButtonPlaysThePlayersMatchAgainstTheLoopBackServer) {
    EnterLogin();
    TestBattleAutoStart autoStart;
    // Capturing starts before the first Step, so the line about the battle cannot be missed.
    testing_support::LogCapture log;
    ASSERT_TRUE(RunUntil(
        [&autoStart] {
            // Called once a frame, as the helper works its way through button and question over
            // several frames.
            autoStart.Step();
            return CurrentSceneName() == "battle";
        },
        900));
    EXPECT_TRUE(autoStart.Pressed());
    EXPECT_TRUE(autoStart.Answered());
    const std::vector<std::string> infos = log.Lines(engine::LogType::Log);
    // The battle is asked for twice, but the line may appear once; a second one would mean that
    // the battle was started again. The end of the line is compared, so a prefix in the log does
    // not matter.
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [](const std::string& line) { return line.ends_with("the battle on stage 2 is on its way"); }),
              1)
        << "the second request found the first on its way";
    // The battle must read its match from the player data, so the service in place has to be the
    // very same object as ManagerMatch.
    EXPECT_EQ(MatchServices::Instance(), ManagerMatch::Instance());
    EXPECT_EQ(ManagerMatch::Instance()->MapState(), ManagerMatch::MAP_STATE_READY);
    EXPECT_NE(GameGlobal::RandSeed, 0) << "the loop-back server handed out a seed";
    // A turn can be ended once the battle has reached the hero phase; loading and the opening come
    // before it.
    ASSERT_TRUE(RunUntil([] { return SceneBattle::Instance() && SceneBattle::Instance()->CurState() == PhaseState::Hero; },
                         900));
    EXPECT_EQ(BattleGlobal::Instance().MyPlayerID(), 1u);
    auto* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    ASSERT_NE(hud, nullptr);
    hud->OnClickFinishTurn(*hud->UIBtnTurn);
    // The pass has to go out and come back through the loop-back server within 30 frames before
    // the player counts as synchronised.
    EXPECT_TRUE(RunUntil([] { return BattleGlobal::Instance().IsMyPlayerSync(); }, 30))
        << "the turn's end went out and came back";
    // The observer has listened since the fixture was built, so an empty list covers the whole
    // test, the sign-in and the battle.
    EXPECT_TRUE(ServerRequests().empty()) << "nothing reached the game server";
}

// A typed test stage the design data lacks: a clear error, and the client
// goes back to login with test mode off and no match left.
TEST_F(LoginSceneTest, ATestFightOnAStageWithoutARowGoesBackToLoginWithTestModeOff) {
    // The preference outlives the test, so the old value is kept and written back on the last
    // line.
    const int stage = ClientPrefs::TestStage();
    ClientPrefs::SetTestStage(99999);
    EnterLogin();
    PanelLogin* panel = Panel();
    // Shows the developer part of the screen, which holds the fight button; it is hidden when the
    // screen opens.
    panel->ShowDev();
    testing_support::LogCapture log;
    Click(panel->btnFight);
    PanelMsgbox* box = nullptr;
    ASSERT_TRUE(RunUntil(
        [&box] {
            box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            return box && box->IsWaitingForAnswer() && box->_yesnoPage && box->_yesnoPage->ActiveSelf();
        },
        300));
    EXPECT_EQ(box->_yesnoPageTitle->Text(), "Play the stage's map events?");
    engine::UICamera::Notify(box->_yesnoPageBtnYes.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    // The answer is taken as the box closes, so the error comes some frames later and has to be
    // waited for. The line's end is matched, whatever the log puts before it.
    ASSERT_TRUE(RunUntil(
        [&log] {
            const std::vector<std::string> errors = log.Lines(engine::LogType::Error);
            return std::any_of(errors.begin(), errors.end(),
                               [](const std::string& line) { return line.ends_with("stage 99999 not found."); });
        },
        60))
        << "the answer started the test fight, which found no stage";
    EXPECT_FALSE(GameGlobal::TestMode);
    // The client may pass through other scenes on its way back, so the scene's name and the active
    // panel are asked for together.
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "login" && Panel() && Panel()->IsActive(); }, 600));
    // No match service and no battle may be left, or the next battle would start on the remains of
    // this one.
    EXPECT_EQ(MatchServices::Instance(), nullptr);
    EXPECT_EQ(SceneBattle::Instance(), nullptr);
    ClientPrefs::SetTestStage(stage);
}
#endif

} // namespace
} // namespace game
