// A client with --server against the development server: the sample
// player's login burst arrives through the message handlers, the bind token
// comes back from the server, and a pushed message shows its box.

#include "client/ServerSession.h"

#include "client/ClientApp.h"
#include "design/GameData.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "engine/ui/UILabel.h"
#include "net/NetManager.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/TestSupport.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelMsgbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace game {
namespace {

// Runs the client application and the development server inside the test process, joined by a
// loopback connection. The fixture boots the client and starts the server; each test then creates
// its own ServerSession. RunUntil drives engine, session and server in turn on one thread, so the
// tests that expect traffic wait through it. NetManager and the player managers are singletons,
// shared by the tests that run in one process.
class ServerSessionTest : public ::testing::Test {
protected:
    ServerSessionTest() : app(engine)
    {
        app.RegisterScenes();
        app.Boot();
        devserver::DevServer::Options options;
        options.samplePlayer = (testing_support::resourceDir() / "devserver" / "sample-player.json").string();
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        // ASSERT_TRUE would return a value, which a constructor cannot do, so a failed start is
        // recorded and construction goes on.
        EXPECT_TRUE(server->Start(error)) << error;
    }
    // The destructor body runs before the members are destroyed, so the connection is closed while
    // server, app and engine still exist.
    ~ServerSessionTest() override { NetManager::Instance().Disconnect(true); }

    // Stops at the frame limit or after 20 seconds of real time, whichever comes first. The
    // default 900 frames are 30 seconds of engine time. The condition is tested before each frame
    // and once more at the end, so a change made by the last frame still counts.
    bool RunUntil(ServerSession& session, const std::function<bool()>& condition, int limit = 900)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int frame = 0; frame < limit && std::chrono::steady_clock::now() < end; ++frame) {
            if (condition())
                return true;
            engine.Frame(1.0 / 30.0);
            session.Step();
            server->Poll();
            // The loopback socket is real: give the bytes a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // The order of these members matters: app is built from engine, so engine must be declared
    // first and is destroyed last.
    engine::Engine engine;
    ClientApp app;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(ServerSessionTest, TheSamplePlayerIsAppliedAndItsBindTokenComesFromTheServer)
{
    ServerSession session("127.0.0.1:" + std::to_string(server->Port()));
    ASSERT_TRUE(RunUntil(session, [&] { return session.PlayerIn() && NetManager::Instance().IsConnected(); }));
    PlayerGlobal& player = *PlayerGlobal::Instance();
    EXPECT_EQ(player.playerID(), 10001u);
    EXPECT_EQ(player.Name(), "Ayla");
    EXPECT_TRUE(FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_ADVENTURE));
    EXPECT_TRUE(StageManager::Instance().IsStageOpen(101)) << "stage group 1 is open";
    EXPECT_EQ(StageManager::Instance().GetStarNum(2), 2);

    const auto request = player.GetBindTokenRequest();
    // The answer needs more turns of the loop, as the server is polled only there.
    ASSERT_TRUE(RunUntil(session, [&] { return request->Finished(); }));
    EXPECT_EQ(request->Error(), nullptr);
    EXPECT_NE(request->BindToken(), 0u);
    EXPECT_EQ(player.bindToken(), request->BindToken());
}

TEST_F(ServerSessionTest, APushedRefusalShowsItsWarningBox)
{
    // Set before the session exists, so the message is in place when the client connects.
    server->Logic().SetPushMessages({{0x46, 0x00}});
    ServerSession session("127.0.0.1:" + std::to_string(server->Port()));
    ASSERT_TRUE(RunUntil(session, [&] {
        auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
        return box && box->IsWaitingForAnswer();
    }));
    auto* box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
    EXPECT_EQ(box->_conformPageTitle->Text(), GameData::GetCommonString(55));
    // Without this check, two empty strings would satisfy the comparison above.
    EXPECT_NE(GameData::GetCommonString(55), "");
}

TEST_F(ServerSessionTest, WithoutAServerNothingConnects)
{
    ServerSession session("");
    // Sixty frames make two seconds of engine time; with no event to wait for, a fixed count
    // stands in for RunUntil.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(1.0 / 30.0);
        session.Step();
    }
    EXPECT_FALSE(session.Connected());
    EXPECT_EQ(NetManager::Instance().State(), NetManager::eNetState::Closed);
}

} // namespace
} // namespace game

