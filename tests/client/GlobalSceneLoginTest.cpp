// The booted client signs in against the development server: the global
// scene's login sequence with the real message handlers, the scene notice
// of the lobby, the return to login that a refused login asks for.

#include "DevServerClientTest.h"

#include "battle/GameGlobal.h"
#include "battle/ReplayBattleLauncher.h"
#include "design/GameData.h"
#include "devserver/DevServer.h"
#include "net/NetManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/LoginReason.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "engine/ui/UIInput.h"
#include "ui/social/PanelRename.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

// newbie differs from dev1 by its empty name and its nonzero flag; the new player test signs it
// in.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
    {"account": "newbie", "playerID": 10002, "name": "", "playerGID": "78", "flag": 268435456, "createTime": 1}]})";

class GlobalSceneLoginTest : public testing_support::DevServerClientTest {
protected:
    // The server knows the test's accounts and has no sample player.
    GlobalSceneLoginTest() : DevServerClientTest(devserver::DevServer::Options{}) {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
        server.Logic().SetRequestObserver([this](int session, const devserver::DevRequest& request) {
            // requests and bodies grow together, so an index found in one is valid in the other. A
            // test that clears one must clear both.
            requests.push_back(request.command);
            bodies.emplace_back(request.body.begin(), request.body.end());
            lastSession = session;
        });
        // The observer is a static hook that holds this, so the destructor has to take it out
        // again.
        SceneGlobal::SetStateObserver([this](eLoginState state) { states.push_back(state); });
    }
    ~GlobalSceneLoginTest() override { SceneGlobal::SetStateObserver(nullptr); }

    // The states are those of this sign-in.
    void SignIn(const std::string& account) {
        // The client passes through login states while it boots. Waiting for the pre-login screen
        // before clearing keeps those out of the list, so the first recorded state of a sign-in is
        // Account_Ok.
        ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
        states.clear();
        DevServerClientTest::SignIn(account);
    }
    // Gives the position of the first request with this command, or -1 when none was recorded.
    // Callers check the result before they use it as an index into bodies, or compare two
    // positions to prove an order.
    int IndexOf(std::uint16_t command) const {
        for (std::size_t i = 0; i < requests.size(); ++i)
            if (requests[i] == command) return static_cast<int>(i);
        return -1;
    }

    // The test's own connection, stepped by the global scene.
    NetManager manager;
    std::vector<std::uint16_t> requests;
    std::vector<std::vector<std::uint8_t>> bodies;
    std::vector<eLoginState> states;
    // The session of the latest request, needed to send a message from the server to this client.
    int lastSession = 0;
};

TEST_F(GlobalSceneLoginTest, AReturningPlayerSignsInReachesTheLobbyAndTellsItsScene) {
    SignIn("dev1");
    // The ping, command 6, is the last thing this test looks at, so waiting for it lets the whole
    // exchange before it be recorded.
    ASSERT_TRUE(RunUntil([this] { return IndexOf(6) >= 0; }, 600));
    EXPECT_EQ(CurrentSceneName(), "lobby");
    EXPECT_EQ(states, (std::vector<eLoginState>{eLoginState::Account_Ok, eLoginState::Login, eLoginState::Login_Ok, eLoginState::API,
                                                eLoginState::API_Ok, eLoginState::Scene, eLoginState::Scene_Ok,
                                                eLoginState::Map, eLoginState::Map_Ok}));
    EXPECT_EQ(PlayerGlobal::Instance()->NameStored(), "Ayla");
    // 3, 73, 4 during the login; then the lobby's scene notice, the
    // synchronised values and the ping, released with the receiving state.
    ASSERT_GE(requests.size(), 6u);
    EXPECT_EQ(std::vector<std::uint16_t>(requests.begin(), requests.begin() + 3), (std::vector<std::uint16_t>{3, 73, 4}));
    const int notice = IndexOf(326);
    // Also guards the index below: a missing notice would be -1. At least 3 means that it came
    // after the three login requests.
    ASSERT_GE(notice, 3);
    // Nine bytes, of which the one at index 5 tells the scenes apart: 0x00 for the lobby here,
    // SceneNoticeReplay in the replay test.
    EXPECT_EQ(bodies[notice], (std::vector<std::uint8_t>{0x00, 0x03, 0, 0, 0, 0x00, 0, 0, 0}));
    // IndexOf finds the first occurrence, so this proves that no 91 went out before the notice. A
    // 91 that was never sent gives -1 and fails as well.
    EXPECT_GT(IndexOf(91), notice);
    EXPECT_GT(IndexOf(6), notice);
}

TEST_F(GlobalSceneLoginTest, TheSceneNoticeOfTheLobbyGoesOutWhenTheLobbyIsAlreadyCurrent) {
    SignIn("dev1");
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 600));
    ASSERT_TRUE(RunUntil([this] { return IndexOf(326) >= 0; }, 60));
    // Forgets the notice of the sign-in, so that the 326 awaited next can only come from the
    // switch to the lobby.
    requests.clear();
    bodies.clear();
    GameGlobal::SwitchLobby();
    ASSERT_TRUE(RunUntil([this] { return IndexOf(326) >= 0; }, 60));
    EXPECT_EQ(bodies[IndexOf(326)], (std::vector<std::uint8_t>{0x00, 0x03, 0, 0, 0, 0x00, 0, 0, 0}));
    EXPECT_EQ(CurrentSceneName(), "lobby");
}

TEST_F(GlobalSceneLoginTest, ANewPlayerWaitsInSceneUntilItsNameIsTaken) {
    SignIn("newbie");
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Scene; }, 600));
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "lobby"; }, 300));
    // Here the timeout is the success: for 300 steps the state must stay at Scene, although the
    // lobby is already shown.
    ASSERT_FALSE(RunUntil([] { return SceneGlobal::LoginState != eLoginState::Scene; }, 300));
    EXPECT_EQ(IndexOf(4), -1);
    // The lobby asks for a name; accepting it creates the character (342,
    // one-way, the name inline), which the server answers with the record.
    PanelRename* rename = nullptr;
    // The panel is looked up again at each step, since it may not exist or not be active yet. The
    // pointer left in rename by the last step is the one used below.
    ASSERT_TRUE(RunUntil(
        [&rename] {
            rename = PanelManager::Instance()->GetPanel<PanelRename>(PanelRename::PanelName);
            return rename && rename->IsActive();
        },
        300));
    rename->_reNamePagelbName->SetValue("Nova");
    // Runs the panel's rename coroutine on its own worker, which stands in for pressing the
    // button.
    rename->GetWorker() / RoutinePtr(rename->coCBUIRename());
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 300));
    EXPECT_FALSE(PlayerGlobal::Instance()->isNewPlayer());
    EXPECT_EQ(PlayerGlobal::Instance()->NameStored(), "Nova");
    const int create = IndexOf(342);
    ASSERT_GE(create, 0);
    // The character is created before request 4 goes out. If 4 had never been sent, its index
    // would be -1 and this would fail.
    EXPECT_LT(create, IndexOf(4));
    // The name follows its length in two bytes, low byte first: 0x04, 0x00 is 4, then the four
    // letters of Nova.
    EXPECT_EQ(bodies[create], (std::vector<std::uint8_t>{0x04, 0x00, 'N', 'o', 'v', 'a'}));
}

TEST_F(GlobalSceneLoginTest, ARefusedLoginReturnsToLoginWithItsErrorAndNoReconnect) {
    SignIn("dev1");
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 600));
    // The 16 is the error code: its message is string 26, which the check of reason->msg below
    // expects.
    server.Logic().SendServerRequire(lastSession, 1, 16);
    const LoginReason* reason = nullptr;
    ASSERT_TRUE(RunUntil(
        [&reason] {
            // The pointer leads into the current scene's parameter, so it is dropped at each step
            // and never kept across a scene change. The pointer form of any_cast gives null, and
            // does not throw, when the parameter holds another type.
            reason = nullptr;
            if (CurrentSceneName() == "temp")
                reason = std::any_cast<LoginReason>(&SceneController::Instance()->CurScene()->paramValue());
            return reason != nullptr;
        },
        300));
    EXPECT_EQ(reason->type, LoginReasonType::LoginError);
    EXPECT_EQ(reason->msg, GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, 26));
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account_Fail);
    EXPECT_TRUE(SceneGlobal::UserAccount.empty());
    // Login requests are counted before and after 150 further steps; a reconnect would send
    // another 3 and raise the count.
    const std::size_t logins = static_cast<std::size_t>(std::count(requests.begin(), requests.end(), 3));
    RunUntil([] { return false; }, 150);
    EXPECT_EQ(static_cast<std::size_t>(std::count(requests.begin(), requests.end(), 3)), logins);
    EXPECT_EQ(NetManager::Instance().State(), NetManager::eNetState::Closed);
}

TEST_F(GlobalSceneLoginTest, AReplayInTheBattleSceneTellsTheServerItsScene) {
    SignIn("dev1");
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 600));
    ASSERT_TRUE(RunUntil([this] { return IndexOf(326) >= 0; }, 60));
    requests.clear();
    bodies.clear();
    ASSERT_TRUE(ReplayBattleLauncher::Instance().PlayBattleLog("sample-stage-3", 1));
    ASSERT_TRUE(RunUntil([this] { return IndexOf(326) >= 0; }, 60));
    // The same nine bytes as for the lobby, except for the scene value at index 5.
    EXPECT_EQ(bodies[IndexOf(326)], (std::vector<std::uint8_t>{0x00, 0x03, 0, 0, 0, GameGlobal::SceneNoticeReplay, 0, 0, 0}));
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "battle"; }, 120));
}

// Codes 1 and 16 are the ends of the range with strings: 1 gives string 11 and 16 gives string 26,
// the code plus 10 at both. 0, 17 and -3 lie outside and fall back to the number in brackets.
TEST(GameGlobalLoginError, AnswerCodesFromOneToSixteenHaveTheirStringsAndOthersTheirNumber) {
    EXPECT_EQ(GameGlobal::GetLoginErrorMsg(0), "error code [0]");
    EXPECT_EQ(GameGlobal::GetLoginErrorMsg(17), "error code [17]");
    EXPECT_EQ(GameGlobal::GetLoginErrorMsg(-3), "error code [-3]");
    EXPECT_EQ(GameGlobal::GetLoginErrorMsg(16), GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, 26));
    EXPECT_EQ(GameGlobal::GetLoginErrorMsg(1), GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, 11));
}

} // namespace
} // namespace game
