// The booted client's login scene: the login panel signs a typed account in
// through the account plug-in at the development server and the global
// scene takes it to the lobby; a new guest's account is shown on the panel.

#include "BootedClientTest.h"

#include "client/LoginAutoStart.h"
#include "client/TestBattleAutoStart.h"
#include "devserver/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneLogin.h"
#include "ui/framework/PanelManager.h"
#include "ui/login/PanelLogin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1}]})";

std::string CurrentSceneName() {
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

// Answers a guest sign-in with a new guest account and its password.
class NewGuestBinder final : public IAccountBinder {
public:
    void TokenLogin(QXPlugin& plugin, int, const std::string&, const Args&) override {
        plugin.AnswerSuccess("OK", nlohmann::json{{"replyID", 9}, {"llAccount", 31}, {"authcode", "c"},
                                                  {"data", "127.0.0.1"}, {"data2", 1}, {"szGID", "guest-31"},
                                                  {"szLoginPwd", "k3y"}});
    }
};

class LoginSceneTest : public testing_support::BootedClientTest {
protected:
    LoginSceneTest() {
        std::string error;
        EXPECT_TRUE(server.Logic().LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        LocalAccountBinder::SetGameServer("127.0.0.1", server.Port());
    }
    ~LoginSceneTest() override {
        LocalAccountBinder::ClearGameServer();
        QXPlugin::InstallBinder(nullptr);
        SceneGlobal::LoginType = SceneGlobal::eLoginType::NONE;
        SceneGlobal::ClearLoginInfo();
    }
    void AfterFrame() override {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    static PanelLogin* Panel() { return PanelManager::Instance()->GetPanel<PanelLogin>(PanelLogin::PanelName); }

    // From the pre-login screen (no content server here) on to "login".
    void EnterLogin() {
        ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "prelogin"; }, 300));
        SceneController::Instance()->SwitchScene("login");
        ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->IsActive(); }, 300));
        EXPECT_EQ(CurrentSceneName(), "login");
        EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title_Ok);
    }

    NetManager manager;
    devserver::DevServer server{{}};
};

TEST_F(LoginSceneTest, ATypedAccountSignsInOnThePanelAndReachesTheLobby) {
    EnterLogin();
    EXPECT_TRUE(Panel()->MissingParts().empty());
    EXPECT_FALSE(Panel()->guestAccountPage->ActiveSelf());
    LoginAutoStart autoStart("dev1");
    autoStart.Step();
    ASSERT_TRUE(autoStart.Pressed());
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Account);
    EXPECT_FALSE(Panel()->SignInTypedAccount()) << "one sign-in at a time";
    ASSERT_TRUE(RunUntil([] { return SceneGlobal::LoginState == eLoginState::Map_Ok; }, 900));
    ASSERT_TRUE(RunUntil([] { return CurrentSceneName() == "lobby"; }, 300));
    EXPECT_EQ(SceneGlobal::LoginType, SceneGlobal::eLoginType::INPUT_LOGIN);
    EXPECT_EQ(SceneGlobal::UserAccount, "dev1");
}

TEST_F(LoginSceneTest, AnEmptyAccountFieldSignsNothingIn) {
    EnterLogin();
    Panel()->account->SetValue("");
    EXPECT_FALSE(Panel()->SignInTypedAccount());
    EXPECT_EQ(SceneGlobal::LoginState, eLoginState::Title_Ok);
}

TEST_F(LoginSceneTest, ANewGuestAccountIsShownOnThePanelInsteadOfLoggingIn) {
    QXPlugin::InstallBinder(std::make_shared<NewGuestBinder>());
    EnterLogin();
    QXPlugin::Instance()->LoginGuest();
    ASSERT_TRUE(RunUntil([] { return Panel()->guestAccountPage->ActiveSelf(); }, 30));
    EXPECT_EQ(Panel()->lbGuestAccount->Text(), "guest-31");
    EXPECT_EQ(Panel()->lbGuestPwd->Text(), "k3y");
    EXPECT_FALSE(RunUntil([] { return SceneGlobal::LoginState != eLoginState::Account_Ok; }, 60));
    EXPECT_EQ(CurrentSceneName(), "login");
}

#ifdef TACTICS_DEVELOPMENT
TEST_F(LoginSceneTest, TheLoginScreensTestBattleButtonStartsTheTestBattle) {
    EnterLogin();
    TestBattleAutoStart autoStart;
    ASSERT_TRUE(RunUntil(
        [&autoStart] {
            autoStart.Step();
            return CurrentSceneName() == "battle";
        },
        900));
    EXPECT_TRUE(autoStart.Pressed());
    EXPECT_TRUE(autoStart.Answered());
}
#endif

} // namespace
} // namespace game
