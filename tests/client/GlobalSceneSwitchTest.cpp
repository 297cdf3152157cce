// The return to login and the move to another game server, in the booted
// client against the development server.

#include "BootedClientTest.h"

#include "battle/GameGlobal.h"
#include "design/GameData.h"
#include "devserver/DevServer.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
    {"account": "gid", "playerID": 10003, "name": "Gil", "playerGID": "79", "flag": 0, "createTime": 1}]})";

// Gives an empty name while there is no current scene, so a wait can call it at any step.
std::string CurrentSceneName() {
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

// A development server on its own port, with a record of what it was asked. The fixture has two,
// so a test can tell which server a login reached. The observer holds this, so a Peer must stay
// where it was built.
struct Peer {
    Peer() {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
        // The port is known to the tests through server.Port(), which they read after this start.
        EXPECT_TRUE(server.Start(error)) << error;
        server.Logic().SetRequestObserver([this](int id, const devserver::DevRequest& request) {
            requests.push_back(request.command);
            bodies.emplace_back(request.body.begin(), request.body.end());
            session = id;
        });
    }
    // Counts requests since construction, as nothing here clears the record. Tests therefore
    // compare totals: a first login makes Count(3) 1, the next one 2.
    int Count(std::uint16_t command) const {
        return static_cast<int>(std::count(requests.begin(), requests.end(), command));
    }
    devserver::DevServer server{{}};
    std::vector<std::uint16_t> requests;
    std::vector<std::vector<std::uint8_t>> bodies;
    // The session of the latest request, used to drop that connection or to send it a message.
    int session = 0;
};

class GlobalSceneSwitchTest : public testing_support::BootedClientTest {
protected:
    // These are static values that outlive the fixture; without the reset, the next test in the
    // process would start with this one's login type, account and stage.
    ~GlobalSceneSwitchTest() override {
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
        GameGlobal::StageID = 0;
    }
    // Both servers run on the test's own thread and answer only when polled here. The sleep adds
    // real time to the steps: 300 of them take at least 60 ms more.
    void AfterFrame() override {
        first.server.Poll();
        second.server.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    void SignIn(SceneGlobal::eLoginType type, const std::string& account, const std::string& password) {
        ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
        // The address is set just here. The later sign-ins in the tests set the type, account and
        // state again but no address, and so rely on it surviving the return to login.
        SceneGlobal::SetLoginServer("127.0.0.1", first.server.Port());
        SceneGlobal::LoginType = type;
        SceneGlobal::SetGIDLoginInfo(account, password, "");
        SceneGlobal::SetLoginState(eLoginState::Account_Ok);
        SceneGlobal::Instance()->LoginServer();
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 600));
    }

    NetManager manager;
    Peer first;
    Peer second;
};

TEST_F(GlobalSceneSwitchTest, TheReturnToLoginForgetsTheAccountAndLeavesNoAttemptBehind) {
    SignIn(SceneGlobal::eLoginType::GID_LOGIN, "gid", "pw");
    GameGlobal::SwitchLogin(std::nullopt);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account_Fail);
    EXPECT_TRUE(SceneGlobal::UserAccount.empty());
    EXPECT_TRUE(SceneGlobal::UserPassword.empty());
    EXPECT_TRUE(SceneGlobal::UserAuthCode.empty());
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::NONE);
    // The switch is not immediate: the login fields above are already cleared when SwitchLogin
    // returns, while the scene changes during later steps.
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "temp"; }, 60));
    // No reconnect follows the close.
    RunUntil([] { return false; }, 150);
    EXPECT_EQ(first.Count(3), 1);

    // The next typed account carries no password of the one before.
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    SceneGlobal::SetLoginInfo("dev1", "");
    SceneGlobal::SetLoginState(eLoginState::Account_Ok);
    SceneGlobal::Instance()->LoginServer();
    ASSERT_TRUE(RunUntil([this] { return first.Count(3) == 2; }, 300));
    // The two lists have equal length, so this is the body of the latest request, which the wait
    // has just seen to be the login. The reference stays valid because no step runs, and so
    // nothing is appended, before the comparison.
    const std::vector<std::uint8_t>& login = first.bodies[first.requests.size() - 1];
    // Texts follow a two-byte length, low byte first: 0x04, 0x00 and dev1, then 0x00, 0x00 for an
    // empty one, then 0x08, 0x00 and TryLogin. 0xD0, 0x07 is 2000. A password left from the first
    // account would add bytes and break the match.
    EXPECT_EQ(login, (std::vector<std::uint8_t>{0x01, 0x04, 0x00, 'd', 'e', 'v', '1', 0x00, 0x00, 0x08, 0x00, 'T', 'r',
                                                'y', 'L', 'o', 'g', 'i', 'n', 0xD0, 0x07}));
}

TEST_F(GlobalSceneSwitchTest, AReturnToLoginDuringThePauseAfterALossDropsTheAttempt) {
    SignIn(SceneGlobal::eLoginType::INPUT_LOGIN, "dev1", "");
    // Closing the connection from the server's side is what the client sees as a loss.
    first.server.Logic().DropSession(first.session);
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Login_Fail; }, 60));
    // Inside the 3 s pause.
    GameGlobal::SwitchLogin(std::nullopt);
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account_Fail);
    // 180 steps, which at 30 to the second is 6 s, twice the pause. An attempt still pending would
    // have sent its login by then.
    RunUntil([] { return false; }, 6 * 30);
    EXPECT_EQ(first.Count(3), 1);
    // "temp" goes on to the pre-login screen, whose arrival sets Title (no
    // reconnect moved the state on), and that (its content checked) to "login".
    ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300)) << CurrentSceneName();
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title);
    SceneController::Instance()->SwitchScene("login");
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "login" && !SceneController::Instance()->isLoading(); }, 300));
    EXPECT_EQ(first.Count(3), 1);

    // The back key goes on: in "login" it asks whether to quit.
    auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(SceneServices::Global().isMsgboxEmpty());
    engine::Input::Current().Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    // One step between press and release, so that a frame sees the key down.
    RunUntil([] { return false; }, 1);
    engine::Input::Current().Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    ASSERT_TRUE(RunUntil([box] { return box->IsWaitingForAnswer() && box->_yesnoPage->ActiveSelf(); }, 120));
    EXPECT_EQ(box->_yesnoPageTitle->Text(), GameData::GetUIString(PanelUiDefine::COMMON, 60));
    // The answer No closes the box and keeps the client in login; the box queue must be empty
    // before the next request is tested.
    engine::UICamera::Notify(box->_yesnoPageBtnNo.Get(), [](engine::UIEventHandler& handler) { handler.OnClick(); });
    ASSERT_TRUE(RunUntil([] { return SceneServices::Global().isMsgboxEmpty(); }, 120));

    // The box queue goes on: a box asked for now shows.
    auto warning = SceneServices::Global().RequestMsgbox_Warning("still here", -1);
    EXPECT_TRUE(RunUntil([] { return PanelManager::Instance()->PanelIsActive(PanelMsgbox::PanelName); }, 120));
    // The request stays open while its box is on screen, so the box seen above is still waiting.
    EXPECT_FALSE(warning->isDone);

    // And so does the ping: the next sign-in's connection is pinged.
    SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
    SceneGlobal::SetLoginInfo("dev1", "");
    SceneGlobal::SetLoginState(eLoginState::Account_Ok);
    SceneGlobal::Instance()->LoginServer();
    ASSERT_TRUE(RunUntil([this] { return first.Count(3) == 2; }, 300));
    // Pings of the first connection are in the total too, so the count is taken after the new
    // login and must rise from there.
    const int pings = first.Count(6);
    EXPECT_TRUE(RunUntil([this, pings] { return first.Count(6) > pings; }, 600));
}

TEST_F(GlobalSceneSwitchTest, MessageFortySixLogsInAtTheSecondServerAtOnce) {
    SignIn(SceneGlobal::eLoginType::INPUT_LOGIN, "dev1", "");
    first.server.Logic().SendChangeMap(first.session, 3, static_cast<std::uint16_t>(second.server.Port()), "127.0.0.1");
    // The short limit is the point: at 30 steps to the second it is 1 s, while a login that first
    // sat out the 3 s pause after a loss would need 90 steps and fail.
    ASSERT_TRUE(RunUntil([this] { return second.Count(3) == 1; }, 30));
    // The 3 is the value sent in the message. It stays in a static, which the fixture's destructor
    // sets back to 0.
    EXPECT_EQ(GameGlobal::StageID, 3);
    EXPECT_EQ(SceneGlobal::ConnectPort, second.server.Port());
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 300));
    // The first server still has the one login of SignIn, so the client did not go back to it.
    EXPECT_EQ(first.Count(3), 1);
}

} // namespace
} // namespace game
