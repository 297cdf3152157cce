#ifdef TACTICS_DEVELOPMENT

// A development client signed in (--server, --account) with --buy-points ID
// (or --buy-gacha ID) against the development server: the purchase runs as the cash shop's does,
// through the publisher's store (the development server's publisher side,
// selling the design's pay items) and both trade requests; an item off sale only
// says so. A gacha is bought through request 306 and its box shows.

#include "client/BuyPointsAutoStart.h"
#include "player/platform/RecordedAttribution.h"

#include "ClientPublisher.h"
#include "DevServerClientTest.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/platform/PlatformServices.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneServices.h"
#include "engine/ui/UILabel.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <functional>
#include <vector>

namespace game {
namespace {

class BuyPointsAutoStartTest : public testing_support::DevServerClientTest {
protected:
    BuyPointsAutoStartTest()
    {
        publisher.service.With([](devserver::DevPublisherLogic& logic) {
            std::ifstream in(std::string(TACTICS_CONTENT_DIR) + "/design/en/payitem.csv");
            std::stringstream csv;
            csv << in.rdbuf();
            std::string error;
            return logic.LoadPayItems(csv.str(), error);
        });
        server.Logic().SetRequestObserver(
            [this](int, const devserver::DevRequest& request) { received.push_back(request.command); });
        SignIn("dev1");
    }

    void AfterFrame() override
    {
        DevServerClientTest::AfterFrame();
        if (buy) buy->Step();
    }

    bool Run(DevTaskAutoStart& task, const std::function<bool()>& until)
    {
        buy = &task;
        return RunUntil(until, 900);
    }

    bool Sent(std::uint16_t command) const
    {
        return std::find(received.begin(), received.end(), command) != received.end();
    }

    static bool PlayerIn() { return GlobalSceneServices::PlayerSignedIn(); }

    testing_support::ClientPublisher publisher;
    DevTaskAutoStart* buy = nullptr;
    std::vector<std::uint16_t> received;
};

TEST_F(BuyPointsAutoStartTest, AnItemOnSaleIsBoughtThroughBothTradeRequestsAndSettled)
{
    BuyPointsAutoStart buy(12, PlayerIn);
    ASSERT_TRUE(Run(buy, [&] { return buy.Finished(); }));
    EXPECT_TRUE(Sent(298));
    EXPECT_TRUE(Sent(303));
    const auto& trades = server.Logic().PayStore().Trades();
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades.begin()->second.payItemId, 12);
    EXPECT_TRUE(trades.begin()->second.settled);
    EXPECT_FALSE(ManagerPayStore::GetKeptTrade());
    const auto purchases = publisher.service.With([](devserver::DevPublisherLogic& l) { return l.Purchases(); });
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].productId, "com.example.tactics.desktop.gems330");
    EXPECT_EQ(purchases[0].cpId, "DRAV_AG");
    EXPECT_EQ(purchases[0].shopOrderId, trades.begin()->first);
    // As the cash shop ends a purchase: a box says what arrived.
    PanelMsgbox* box = nullptr;
    ASSERT_TRUE(RunUntil(
        [&box] {
            box = PanelManager::Instance()->GetPanel<PanelMsgbox>(PanelMsgbox::PanelName);
            return box && box->IsWaitingForAnswer();
        },
        300));
    EXPECT_EQ(box->_conformPageTitle->Text(), "You received 363 Gems.");
}

TEST_F(BuyPointsAutoStartTest, AnItemOffSaleShowsTheShopBoxAndSendsNoTrade)
{
    BuyPointsAutoStart buy(14, PlayerIn);
    // The box waits for the player; the purchase goes no further.
    ASSERT_TRUE(Run(buy, [&] { return buy.Started() && !SceneServices::Global().isMsgboxEmpty(); }));
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(buy.Finished());
    EXPECT_FALSE(Sent(298));
    EXPECT_TRUE(server.Logic().PayStore().Trades().empty());
}

TEST_F(BuyPointsAutoStartTest, AGachaIsBoughtWithItsFirstPriceAndItsBoxShows)
{
    testing_support::LogCapture log;
    auto attribution = std::make_shared<testing::RecordedAttribution>();
    PlatformServices::InstallAttribution(attribution);
    // The gacha offers come with the login (407).
    BuyGachaAutoStart buy(1, PlayerIn);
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
    PlatformServices::InstallAttribution(nullptr);
    // The login's tutorial bits report the finished tutorial first.
    ASSERT_EQ(attribution->Names(), (std::vector<std::string>{"tutorial_complete", "gacha_coin"}));
    const AttributionEvent& gacha = attribution->reports[1].event;
    EXPECT_EQ(gacha.level, 12);
    EXPECT_EQ(gacha.contentId, "1");
    EXPECT_EQ(gacha.revenue, 300.0);
    EXPECT_EQ(gacha.attribute1, "8");
    EXPECT_EQ(attribution->reports[1].userId, std::to_string(PlayerGlobal::Instance()->nPlayerGID()));
}

} // namespace
} // namespace game

#endif
