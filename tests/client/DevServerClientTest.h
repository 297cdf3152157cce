#pragma once

#include "BootedClientTest.h"

#include "client/GlobalSceneServices.h"
#include "devserver/DevServer.h"
#include "net/NetManager.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

// The booted client and the development server in-process on a loopback
// port, by default with the shipped login fixture and sample player
// (content/devserver): a test signs an account in as the login screen does,
// and the global scene takes it through the login sequence to the lobby.
class DevServerClientTest : public BootedClientTest {
public:
    static devserver::DevServer::Options ShippedFixtures()
    {
        devserver::DevServer::Options options;
        options.samplePlayer = (resourceDir() / "devserver" / "sample-player.json").string();
        options.accounts = (resourceDir() / "devserver" / "accounts.json").string();
        return options;
    }

protected:
    explicit DevServerClientTest(devserver::DevServer::Options options = ShippedFixtures()) : server(std::move(options))
    {
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
    }
    ~DevServerClientTest() override
    {
        game::NetManager::Instance().Disconnect(true);
        game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::NONE;
        game::SceneGlobal::ClearLoginInfo();
    }

    void AfterFrame() override
    {
        server.Poll();
        // The loopback socket is real: give the bytes a moment.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    static std::string CurrentSceneName()
    {
        const game::SceneBase* scene = game::SceneController::Instance()->CurScene();
        return scene ? scene->SceneName() : std::string();
    }

    // Once the pre-login screen is up, `account` signs in at the server as a
    // typed account, as the login screen's sign-in does.
    void SignIn(const std::string& account = "dev1")
    {
        ASSERT_TRUE(RunUntil(testing_support::PreloginArrived, 300));
        game::SceneGlobal::SetLoginServer("127.0.0.1", server.Port());
        game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::INPUT_LOGIN;
        game::SceneGlobal::SetLoginInfo(account, "");
        game::SceneGlobal::SetLoginState(game::eLoginState::Account_Ok);
        game::SceneGlobal::Instance()->LoginServer();
    }

    // Signs `account` in and waits until the player is on the map with the
    // login's messages in.
    bool SignInAndWait(const std::string& account = "dev1")
    {
        SignIn(account);
        return !::testing::Test::HasFatalFailure() &&
               RunUntil([] { return game::GlobalSceneServices::PlayerSignedIn(); }, 900);
    }

    // The sample player (content/devserver/sample-player.json) is the
    // player's, and the server hands it a bind token.
    void ExpectTheSamplePlayerWithItsBindToken()
    {
        game::PlayerGlobal& player = *game::PlayerGlobal::Instance();
        EXPECT_EQ(player.playerID(), 10001u);
        EXPECT_EQ(player.Name(), "Ayla");
        EXPECT_TRUE(game::FunctionStateManager::Instance().CheckFunctionState(
            game::FunctionStateManager::FUNCTION_TYPE_ADVENTURE));
        EXPECT_TRUE(game::StageManager::Instance().IsStageOpen(101)) << "stage group 1 is open";
        EXPECT_EQ(game::StageManager::Instance().GetStarNum(2), 2);

        const auto request = player.GetBindTokenRequest();
        ASSERT_TRUE(RunUntil([&] { return request->Finished(); }, 300));
        EXPECT_EQ(request->Error(), nullptr);
        EXPECT_NE(request->BindToken(), 0u);
        EXPECT_EQ(player.bindToken(), request->BindToken());
    }

    devserver::DevServer server;
};

} // namespace testing_support
