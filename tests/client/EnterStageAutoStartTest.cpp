#ifdef TACTICS_DEVELOPMENT

// A development client with --dev-player --enter-stage N against the
// development server: the sample player's stage 3 is entered with the
// lobby's hero and fight type 8, and its battle loads with the heroes the
// stage imposes.

#include "client/EnterStageAutoStart.h"
#include "client/DevPlayerSession.h"

#include "battle/flow/GameGlobal.h"
#include "client/ClientApp.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "net/NetManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/MatchScenes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace game {
namespace {

class EnterStageAutoStartTest : public ::testing::Test {
protected:
    EnterStageAutoStartTest() : app(engine)
    {
        app.RegisterScenes();
        app.Boot();
        devserver::DevServer::Options options;
        options.samplePlayer = (testing_support::resourceDir() / "devserver" / "sample-player.json").string();
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        EXPECT_TRUE(server->Start(error)) << error;
        server->Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            received.push_back(request.command);
            bodies[request.command].assign(request.body.begin(), request.body.end());
        });
        session = std::make_unique<DevPlayerSession>("127.0.0.1:" + std::to_string(server->Port()));
    }
    ~EnterStageAutoStartTest() override { NetManager::Instance().Disconnect(true); }

    bool Run(EnterStageAutoStart& enter, const std::function<bool()>& until)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int frame = 0; frame < 900 && std::chrono::steady_clock::now() < end; ++frame) {
            if (until())
                return true;
            engine.Frame(1.0 / 30.0);
            session->Step();
            enter.Step();
            server->Poll();
            // The loopback socket is real: give the bytes a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return until();
    }

    engine::Engine engine;
    ClientApp app;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<DevPlayerSession> session;
    std::vector<std::uint16_t> received;
    std::map<std::uint16_t, std::vector<std::uint8_t>> bodies;
};

TEST_F(EnterStageAutoStartTest, StageThreeIsEnteredWithTheLobbysHeroAndItsBattleLoads)
{
    EnterStageAutoStart enter(3, [this] { return session->Applied() && session->Connected(); });
    ASSERT_TRUE(Run(enter, [&] { return MatchScenes::Current().CurSceneName() == "battle"; }));
    EXPECT_EQ(bodies[341], (std::vector<std::uint8_t>{3, 0, 0, 0, 8, 0, 0, 0})) << "stage 3, fight type 8";
    const auto& self = ManagerMatch::Instance()->Self();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->HeroID, (std::array<std::int32_t, 2>{1, 7})) << "the heroes of the skins stage 3 imposes";
    EXPECT_EQ(GameGlobal::StageID, 3);
}

} // namespace
} // namespace game

#endif
