#ifdef TACTICS_DEVELOPMENT

// A development client with --server --buy-points ID (or --buy-gacha ID)
// against the development server: the purchase runs as the cash shop's does,
// through the desktop store and both trade requests; an item off sale only
// says so. A gacha is bought through request 306 and its box shows.

#include "client/BuyPointsAutoStart.h"
#include "client/ServerSession.h"

#include "client/ClientApp.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/dev/SamplePlayer.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace game {
namespace {

class BuyPointsAutoStartTest : public ::testing::Test {
protected:
    BuyPointsAutoStartTest() : app(engine)
    {
        app.RegisterScenes();
        app.Boot();
        devserver::DevServer::Options options;
        options.samplePlayer = (testing_support::resourceDir() / "devserver" / "sample-player.json").string();
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        EXPECT_TRUE(server->Start(error)) << error;
        server->Logic().SetRequestObserver(
            [this](int, const devserver::DevRequest& request) { received.push_back(request.command); });
        session = std::make_unique<ServerSession>("127.0.0.1:" + std::to_string(server->Port()));
    }
    ~BuyPointsAutoStartTest() override { NetManager::Instance().Disconnect(true); }

    bool Run(DevTaskAutoStart& buy, const std::function<bool()>& until)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int frame = 0; frame < 900 && std::chrono::steady_clock::now() < end; ++frame) {
            if (until())
                return true;
            engine.Frame(1.0 / 30.0);
            session->Step();
            buy.Step();
            server->Poll();
            // The loopback socket is real: give the bytes a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return until();
    }

    bool Sent(std::uint16_t command) const
    {
        return std::find(received.begin(), received.end(), command) != received.end();
    }

    engine::Engine engine;
    ClientApp app;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<ServerSession> session;
    std::vector<std::uint16_t> received;
};

TEST_F(BuyPointsAutoStartTest, AnItemOnSaleIsBoughtThroughBothTradeRequestsAndSettled)
{
    BuyPointsAutoStart buy(12, [this] { return session->PlayerIn(); });
    ASSERT_TRUE(Run(buy, [&] { return buy.Finished(); }));
    EXPECT_TRUE(Sent(298));
    EXPECT_TRUE(Sent(303));
    const auto& trades = server->Logic().PayStore().Trades();
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades.begin()->second.payItemId, 12);
    EXPECT_TRUE(trades.begin()->second.settled);
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade());
}

TEST_F(BuyPointsAutoStartTest, AnItemOffSaleShowsTheShopBoxAndSendsNoTrade)
{
    BuyPointsAutoStart buy(14, [this] { return session->PlayerIn(); });
    // The box waits for the player; the purchase goes no further.
    ASSERT_TRUE(Run(buy, [&] { return buy.Started() && !SceneServices::Global().isMsgboxEmpty(); }));
    for (int frame = 0; frame < 30; ++frame) {
        engine.Frame(1.0 / 30.0);
        session->Step();
        buy.Step();
        server->Poll();
    }
    EXPECT_FALSE(buy.Finished());
    EXPECT_FALSE(Sent(298));
    EXPECT_TRUE(server->Logic().PayStore().Trades().empty());
}

TEST_F(BuyPointsAutoStartTest, AGachaIsBoughtWithItsFirstPriceAndItsBoxShows)
{
    testing_support::LogCapture log;
    // The gacha offers are the sample's collection, which no login message carries yet.
    ASSERT_EQ(SamplePlayer::ApplyFile(SamplePlayer::DefaultFile(testing_support::resourceDir())), std::nullopt);
    BuyGachaAutoStart buy(1, [this] { return session->PlayerIn(); });
    ASSERT_TRUE(Run(buy, [&] { return buy.Finished(); }));
    EXPECT_TRUE(Sent(306));
    EXPECT_EQ(ManagerGashapon::Instance().lastBuyGashaID, 1);
    EXPECT_FALSE(SceneServices::Global().isMsgboxEmpty()) << "the purchase's box";
    const auto lines = log.Lines(engine::LogType::Log);
    const auto logged = [&lines](std::string_view text) {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("gacha 1 bought: ["));
    EXPECT_TRUE(logged("gacha_coin (player 10001, level 12, content 1, revenue 300 8)"));
}

} // namespace
} // namespace game

#endif
